#include "app/Scenes.h"
#include "app/table/CueRig.h"
#include "app/table/Match.h"
#include "app/table/Table.h"

namespace korvi {

void buildTableScene() {
    BallPool::GameManager& match = buildMatch();
    const Table table = buildTableBodies();

    buildCueRig(table, match);

    // Looks.

    connectMatch(match);
}

} // namespace korvi
