/*
 * Times paging through a preview of everyone's profiles by sending key presses to the real screen.
 */
#include "reports/profiles.h"
#include "support/user.h"
#include "trial.h"
#include "ui/frame.h"
#include "ui/preview.h"

namespace zarn {
namespace {

const Work turningPages("turning a page, 100 times", Limit::steady(), [](Trial& trial) {
    const Report report =
        profile(trial.store, trial.values, trial.store.gtdata.ids({.order = Order::names}));
    Frame frame;
    frame.show();
    Context context{frame, trial.store, trial.values, trial.folder,
                    [&] { return trial.values.today; }};
    drive([&] { showPreview(context, report); },
          [&](User& user) {
              // Starts from the last page, since PgUp needs pages before it. The jump there is not
              // timed.
              user.press("End");
              trial.measure([&] {
                  for (int i = 0; i < 100; ++i) {
                      user.press("PgUp");
                  }
              });
          });
});

} // namespace
} // namespace zarn
