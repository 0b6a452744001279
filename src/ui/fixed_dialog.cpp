/*
 * Assembles fixed-size dialogs laid out in twips, running the caller's build step between sizing
 * the window and fitting its font.
 */
#include "fixed_dialog.h"

#include "artwork.h"
#include "twips.h"

#include <QPushButton>

namespace zarvel {

void BuildFixedDialog(QDialog* dialog, const FixedDialogFrame& frame,
                      const std::function<void()>& build) {
    dialog->setObjectName(frame.name);
    dialog->setWindowTitle(frame.title);
    // Every window carries the program's icon, unless it has one of its own.
    dialog->setWindowIcon(frame.icon.isNull() ? ProgramIcon() : frame.icon);
    FixInnerSizeInTwips(dialog, frame.widthTwips, frame.heightTwips);
    build();
    // Measures the captions of the child widgets against their sizes, so it must follow build():
    // any earlier there would be nothing to measure.
    FitFontToControls(dialog);
    CenterForm(dialog);
}

QPushButton* MakeDialogButton(QWidget* parent, const char* name, const QString& caption, int left,
                              int top, int width) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    PlaceInTwips(button, left, top, width, 375);
    return button;
}

} // namespace zarvel
