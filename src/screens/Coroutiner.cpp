/*
 * Gives a routine a host object of its own: runThenDestroy awaits the routine on that host and
 * then destroys it.
 */
#include "screens/Coroutiner.h"

namespace korvi {
namespace {

Routine runThenDestroy(Routine routine, Handle<GameObject> host) {
    co_await routine;
    host->destroy();
}

} // namespace

Handle<GameObject> Coroutiner::StartCoroutine(Routine routine) {
    GameObject& host = scenes().create(QString::number(test++));
    Log::info(host.name);
    host.add<CoroutinerInstance>().start(runThenDestroy(std::move(routine), host));
    return host;
}

} // namespace korvi
