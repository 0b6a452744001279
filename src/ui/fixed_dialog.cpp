#include "fixed_dialog.h"

#include "twips.h"

namespace zarvel {

void BuildFixedDialog(QDialog* dialog, const FixedDialogFrame& frame,
                      const std::function<void()>& build) {
    dialog->setObjectName(frame.name);
    dialog->setWindowTitle(frame.title);
    dialog->setWindowIcon(frame.icon);
    FixInnerSizeInTwips(dialog, frame.widthTwips, frame.heightTwips);
    build();
    FitFontToControls(dialog);
    CenterForm(dialog);
}

} // namespace zarvel
