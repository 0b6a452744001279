#pragma once

#include <QCheckBox>

namespace zarvel {

// A check box in the program's own states: 0 not ticked, 1 ticked, 2 greyed
// (Qt numbers them 0, 2 and 1). Greyed comes only from a record; a click on a
// greyed box ticks it, and then clicks toggle as usual. stateSet is emitted
// whenever the state changes, by the user or by the program, and never when
// it is set to the state it already has.
class ProgramCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit ProgramCheckBox(const QString& text, QWidget* parent = nullptr);

    int state() const;
    void setState(int state);

signals:
    void stateSet(int state);

protected:
    void nextCheckState() override;
};

} // namespace zarvel
