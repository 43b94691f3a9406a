#include "forma/newly_identified.h"
#include "forma/printed_form.h"
#include "trial.h"

namespace zarn {
namespace {

const Work formA("Form A", Limit::read(2), [](Trial& trial) {
    // The status engine stamps those whom it identifies; the front end finds few who lack it.
    trial.store.gtdata.changeAll([](Student& student) {
        if (student.id % 10 == 0) {
            student.aform = 0;
        }
    });
    trial.measure([&] {
        const Period period = formAPeriod(trial.values.today);
        stampFormAYear(trial.store, trial.values);
        const Screened screened = countScreened(trial.store, period.first);
        const FormACounts counts = pdwn(trial.store, trial.values.aform, period);
        pbrkdwnbb(trial.values, {}, period, nameCounters(counts, screened, screened.all())).page(0);
    });
});

} // namespace
} // namespace zarn
