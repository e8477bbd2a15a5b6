#include "app/Scenes.h"
#include "app/table/Match.h"
#include "app/table/Table.h"
#include "match/GameManager.h"

namespace korvi {

void buildTableScene() {
    BallPool::GameManager& match = buildMatch();
    const Table table = buildTableBodies();
    match.balls = table.balls;

    // Looks.

    // Cue.

    connectMatch(match);
}

} // namespace korvi
