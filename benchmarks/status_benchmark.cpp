/*
 * Times evaluating every student, ReIndex and opening the program on a data folder.
 */
#include "app/start_up.h"
#include "status/reindex.h"
#include "trial.h"

namespace zarn {
namespace {

const Work statusPass("status pass", Limit::readAndWrite(1.5), [](Trial& trial) {
    trial.measure([&] { evaluateAll(trial.store, trial.values); });
});

const Work reindex("ReIndex", Limit::readAndWrite(1.5), [](Trial& trial) {
    trial.measure([&] { maint_ri(trial.store, trial.values); });
});

const Work launch("launch, 20 times", Limit::steady(), [](Trial& trial) {
    trial.measure([&] {
        for (int i = 0; i < 20; ++i) {
            // Both objects end with each round, so every launch locks and opens the folder anew;
            // the store closes before the lock is released.
            const FolderLock lock(trial.folder);
            Store store(trial.folder);
            startUp(store, trial.values.today);
        }
    });
});

} // namespace
} // namespace zarn
