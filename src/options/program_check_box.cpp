/*
 * Converts between Qt's check states and the program's own numbers, so callers and stateSet
 * receivers see only the latter.
 */
#include "program_check_box.h"

#include "option_schema.h"

namespace zarvel {

ProgramCheckBox::ProgramCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    connect(this, &QCheckBox::stateChanged, this, [this] { emit stateSet(state()); });
}

int ProgramCheckBox::state() const {
    switch (checkState()) {
    case Qt::Checked:
        return kChecked;
    case Qt::PartiallyChecked:
        return kGreyed;
    default:
        return kUnchecked;
    }
}

// Any number but kGreyed and kChecked unticks the box.
void ProgramCheckBox::setState(int state) {
    setCheckState(state == kGreyed    ? Qt::PartiallyChecked
                  : state == kChecked ? Qt::Checked
                                      : Qt::Unchecked);
}

// Setting grey makes a box tristate in Qt, whose inherited version would let clicks return to
// grey.
void ProgramCheckBox::nextCheckState() {
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

} // namespace zarvel
