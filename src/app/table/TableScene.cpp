/*
 * Builds the match and the table first, because the cue rig needs both and the looks need the
 * finished cue.
 */
#include "app/Scenes.h"
#include "app/table/CueRig.h"
#include "app/table/Match.h"
#include "app/table/Table.h"
#include "app/table/TableLooks.h"

namespace korvi {

void buildTableScene() {
    BallPool::GameManager& match = buildMatch();
    const Table table = buildTableBodies();

    buildTableLooks(table, buildCueRig(table, match));
    connectMatch(match);
}

} // namespace korvi
