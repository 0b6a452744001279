/*
 * Drives the options dialog through real clicks, keys and widget calls, then compares what it
 * shows, what the schema holds and what reaches the ini file. Each test writes an ini text, opens
 * a schema and a dialog on it, and finds the widgets by object name. Edits travel from an editor
 * to the schema's current fields, from there into the record text when another row is selected,
 * and into the file on OK. Many tests therefore select a second row before they look at the first
 * record.
 */
#include "gui_support.h"
#include "options/option_schema.h"
#include "options/options_dialog.h"
#include "options/program_check_box.h"
#include "ui/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace zarvel;
using namespace zarvel::test;

class OptionsDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function. The dialog goes before the schema it was built
    // on, and the schema before the fixture whose settings it was given; any other order would
    // leave one of them referring to a destroyed object.
    void init();
    void workedExample();
    void emptySchema();
    void withoutTheSectionTheSampleIsOffered();
    void okRightAfterOpening();
    void enterRightAfterOpening();
    void cancelWritesNothing();
    void keysOnFocusedButtons();
    void dragShowsTheRecordWhereItEnds();
    void reselectingKeepsTheEditor();
    void choiceCheckBoxCleared();
    void negativeRange();
    void numberBoxCheck();
    void arrowKeysCommitLikeClicks();
    void switchClickSetsBothFields();
    void typingIntoTheComboChangesNothing();
    void greyedCheckBox();
    void listMarksEveryOptionsState();
    void listTicksAreWhatOkSaves();
    void recordsItCannotEdit();
    void failedSaveKeepsDialogOpen();

private:
    // The file must be written before the schema and the dialog are made, so that both start from
    // this text. The dialog is shown because the visibility checks of the tests depend on it.
    void Open(const QByteArray& ini) {
        WriteBytes(m_fx->iniPath(), ini);
        m_schema = std::make_unique<OptionSchema>(*m_fx->settings);
        m_dialog = std::make_unique<OptionsDialog>(*m_schema, m_fx->messages);
        m_dialog->show();
    }
    template <typename T> T* W(const char* name) { return Child<T>(m_dialog.get(), name); }
    // The object name carries the record's type number, so type 4 is looked up as "fraOption(4)".
    QGroupBox* Frame(int type) {
        return m_dialog->findChild<QGroupBox*>(QStringLiteral("fraOption(%1)").arg(type));
    }
    // Scaled with the dialog itself as reference, so the expected positions follow the same
    // scaling on any screen.
    QPoint Twips(int left, int top) {
        return QPoint(TwipsToPixels(m_dialog.get(), left), TwipsToPixels(m_dialog.get(), top));
    }
    QListWidget* List() { return W<QListWidget>("lstOptionsMenu"); }
    // Clicks the middle of the row, away from the tick at its left edge, so the row is selected
    // and its tick stays as it was. The click goes to the viewport because item rectangles are in
    // viewport coordinates.
    void Select(int row) {
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                          List()->visualItemRect(List()->item(row)).center());
    }
    // Asks the settings and not the schema, so it tells what was saved, not what is merely held in
    // memory.
    QString Stored(int i) {
        return m_fx->settings->ReadIniEntry("Default", "ITEM" + QString::number(i));
    }
    // A child of a hidden window counts as not visible, so the result means something only while
    // the dialog is open.
    QList<int> VisibleFrames() {
        QList<int> out;
        for (int t : {1, 4, 5})
            if (Frame(t)->isVisible())
                out << t;
        return out;
    }

    // Members are destroyed in reverse order of declaration: dialog, schema, fixture. Keep this
    // order, as the later ones refer to the earlier ones.
    std::unique_ptr<GuiFixture> m_fx;
    std::unique_ptr<OptionSchema> m_schema;
    std::unique_ptr<OptionsDialog> m_dialog;
};

void OptionsDialogTest::init() {
    m_dialog.reset();
    m_schema.reset();
    m_fx = std::make_unique<GuiFixture>();
}

void OptionsDialogTest::workedExample() {
    Open(kExample);
    // 1. Opened: captions listed, nothing selected, record 0 current.
    QStringList captions;
    for (int i = 0; i < List()->count(); ++i)
        captions << List()->item(i)->text();
    QCOMPARE(captions, QStringList({"Switch", "Choice", "Number", "Other switch"}));
    QVERIFY(List()->selectedItems().isEmpty());
    QVERIFY(VisibleFrames().isEmpty());
    // No row is selected, yet record 0 is already current. This is why OK or a first click
    // elsewhere commits record 0.
    QCOMPARE(m_schema->CurrentIndex, 0);
    QCOMPARE(m_schema->CurrentType, OptionType::Switch);
    QCOMPARE(m_schema->CurrentEnabled, 1);
    QCOMPARE(m_schema->CurrentValue, 1);
    QCOMPARE(m_dialog->focusWidget(), W<QPushButton>("cmdOk"));

    // 2. Choice: record 0 committed, the choice editor shown.
    Select(1);
    // A commit builds the record anew and closes it with a semicolon: "-flag" was read, "-flag;"
    // is held now.
    QCOMPARE(m_schema->OptionRecords()[0], QStringLiteral("1;Switch;1;1;Switch on;-flag;"));
    QCOMPARE(VisibleFrames(), QList<int>({4}));
    QCOMPARE(Frame(4)->title(), QStringLiteral("Choice"));
    QCOMPARE(Frame(4)->pos(), Twips(3600, 480));
    QCOMPARE(W<ProgramCheckBox>("chkType4")->state(), 1);
    auto* combo = W<QComboBox>("cboType4");
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(2), QStringLiteral("Third"));
    QCOMPARE(combo->currentIndex(), 1);
    QVERIFY(combo->isEnabled());

    // 3. Third chosen.
    combo->setCurrentIndex(2);
    QCOMPARE(m_schema->CurrentValue, 2);

    // 4. Number: record 1 committed, the number editor shown.
    Select(2);
    QCOMPARE(m_schema->OptionRecords()[1],
             QStringLiteral("4;Choice;1;2;-choice;First;one;Second;two;Third;three;"));
    QCOMPARE(VisibleFrames(), QList<int>({5}));
    // An editor not in use is moved away as well as hidden: its left edge goes to 120 twips and
    // its top below the window.
    QCOMPARE(Frame(4)->x(), Twips(120, 0).x());
    QVERIFY(Frame(4)->y() >= m_dialog->height()); // below the window's inner area
    QCOMPARE(Frame(5)->title(), QStringLiteral("Number"));
    auto* bar = W<QScrollBar>("hsc5");
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 10);
    QCOMPARE(bar->value(), 3);
    // A number that is not negative keeps a blank in the place of the sign, so 3 is shown as " 3".
    QCOMPARE(W<QLineEdit>("txtHSC5")->text(), QStringLiteral(" 3"));
    QCOMPARE(W<ProgramCheckBox>("chkType5")->state(), 1);

    // 5. OK: record 2 committed, all four written, ITEM3 as it was read.
    W<QPushButton>("cmdOk")->click();
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(Stored(0), QStringLiteral("1;Switch;1;1;Switch on;-flag;"));
    QCOMPARE(Stored(1), QStringLiteral("4;Choice;1;2;-choice;First;one;Second;two;Third;three;"));
    QCOMPARE(Stored(2), QStringLiteral("5;Number;1;3;0;10;-number;"));
    // This record was never current, so it was not rebuilt and has no closing semicolon.
    QCOMPARE(Stored(3), QStringLiteral("1;Other switch;0;0;Turn on;-other"));
    // A second schema shows what a later start would get from the saved settings. Value 2 picks
    // the third pair, hence "three". The two blanks before 3 are the separator and the sign's
    // place, and the switch that is off adds nothing.
    OptionSchema next(*m_fx->settings);
    QCOMPARE(BuildOptionArgs(next, "Default"), QStringLiteral("-flag -choice three -number  3 "));
}

void OptionsDialogTest::emptySchema() {
    // The section is there but holds no items. That differs from a missing section, for which a
    // sample is offered.
    Open("[Setup]\r\nMAMEPath=\r\n[Default]\r\n");
    QVERIFY(!List()->isEnabled());
    QVERIFY(!W<QPushButton>("cmdOk")->isEnabled());
    const QByteArray before = ReadBytes(m_fx->iniPath());
    W<QPushButton>("cmdCancel")->click();
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(ReadBytes(m_fx->iniPath()), before);
}

void OptionsDialogTest::withoutTheSectionTheSampleIsOffered() {
    // A lone program: its settings file has no section "Default".
    Open("[Setup]\r\nMAMEPath=/usr/games/mame\r\n");
    QVERIFY(List()->count() > 10);
    QCOMPARE(List()->item(0)->text(), QStringLiteral("Window mode"));
    QVERIFY(W<QPushButton>("cmdOk")->isEnabled());
    // "Game folders" would hide MAME's own ROM folders: it starts off.
    const QList<QListWidgetItem*> folders = List()->findItems("Game folders", Qt::MatchExactly);
    // Must come before the element is used: a failed comparison leaves the function, so an empty
    // list is not indexed.
    QCOMPARE(folders.size(), 1);
    QCOMPARE(folders[0]->data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Ten entries are seen at once; the option says what it does.
    QVERIFY(List()->viewport()->rect().contains(List()->visualItemRect(List()->item(9))));
    Select(int(List()->row(folders[0])));
    QVERIFY(W<QLabel>("lblOptionHelp")->isVisible());
    QVERIFY(W<QLabel>("lblOptionHelp")->text().contains("also looks"));
    // Cancel writes nothing; OK writes the options as shown.
    const QByteArray before = ReadBytes(m_fx->iniPath());
    m_dialog->reject();
    QCOMPARE(ReadBytes(m_fx->iniPath()), before);
    // The second dialog is opened on the same schema, after the first was cancelled without a
    // trace in the file.
    m_dialog = std::make_unique<OptionsDialog>(*m_schema, m_fx->messages);
    m_dialog->show();
    W<QPushButton>("cmdOk")->click();
    QVERIFY(Stored(0).startsWith("1;Window mode;1;1;Run in a window;-window"));
    QVERIFY(Stored(3).startsWith("4;Game folders;0;"));
}

void OptionsDialogTest::okRightAfterOpening() {
    Open(kExample);
    W<QPushButton>("cmdOk")->click();
    // Saving without a change still commits record 0, so its closing semicolon is the one
    // difference allowed. The rest of the file must stay the same byte for byte.
    QCOMPARE(ReadBytes(m_fx->iniPath()), QByteArray(kExample).replace("-flag\r\n", "-flag;\r\n"));
}

void OptionsDialogTest::enterRightAfterOpening() {
    Open(kExample);
    QTest::keyClick(W<QPushButton>("cmdOk"), Qt::Key_Return);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(Stored(0), QStringLiteral("1;Switch;1;1;Switch on;-flag;"));
}

void OptionsDialogTest::cancelWritesNothing() {
    Open(kExample);
    Select(0);
    W<ProgramCheckBox>("chkType1")->click();
    // Moving to another row commits the cleared switch to the schema. Cancel thus has to drop an
    // edit that is already in a record, not just one still in the editor.
    Select(3);
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(ReadBytes(m_fx->iniPath()), kExample);
    OptionSchema next(*m_fx->settings);
    // Still "-flag" and "two": the stored value 1 picks the second pair.
    QCOMPARE(BuildOptionArgs(next, "Default"), QStringLiteral("-flag -choice two -number  3 "));
}

void OptionsDialogTest::keysOnFocusedButtons() {
    // Enter or Space on a focused Cancel cancels; it never presses OK.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        // Writes the file afresh and makes a new dialog for each key, so the second pass does not
        // depend on the first.
        Open(kExample);
        Select(0);
        W<ProgramCheckBox>("chkType1")->click();
        auto* cancel = W<QPushButton>("cmdCancel");
        cancel->setFocus();
        QTest::keyClick(cancel, key);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(ReadBytes(m_fx->iniPath()), kExample);
    }
}

void OptionsDialogTest::dragShowsTheRecordWhereItEnds() {
    Open(kExample);
    QListWidget* list = List();
    const QPoint from = list->visualItemRect(list->item(0)).center();
    const QPoint to = list->visualItemRect(list->item(2)).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
    // Built by hand so that the left button counts as held during the move, which makes it a drag
    // from row 0 to row 2 and not a mere hover.
    QMouseEvent move(QEvent::MouseMove, to, list->viewport()->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, to);
    // With nothing selected, value(0) gives null and the row is -1, so the comparison fails
    // without reading past the end of the list.
    QCOMPARE(list->row(list->selectedItems().value(0)), 2);
    QCOMPARE(m_schema->CurrentIndex, 2);
    QCOMPARE(VisibleFrames(), QList<int>({5}));
    QCOMPARE(Frame(5)->title(), QStringLiteral("Number"));
}

void OptionsDialogTest::reselectingKeepsTheEditor() {
    Open(kExample);
    Select(2);
    W<QScrollBar>("hsc5")->setValue(7);
    // A second click on the current row must not bring back the 3 that was read from the file.
    Select(2);
    QCOMPARE(W<QScrollBar>("hsc5")->value(), 7);
    QCOMPARE(W<QLineEdit>("txtHSC5")->text(), QStringLiteral(" 7"));
    QCOMPARE(m_schema->CurrentValue, 7);
}

void OptionsDialogTest::choiceCheckBoxCleared() {
    Open(kExample);
    Select(1);
    W<ProgramCheckBox>("chkType4")->click();
    QVERIFY(!W<QComboBox>("cboType4")->isEnabled());
    Select(0);
    // Only the third field drops to 0. The fourth keeps 1, so the choice made earlier is still
    // there when the option is switched on again.
    QCOMPARE(m_schema->OptionRecords()[1],
             QStringLiteral("4;Choice;0;1;-choice;First;one;Second;two;Third;three;"));
}

void OptionsDialogTest::negativeRange() {
    Open("[Default]\r\nITEM0=1;S;1;1;s;-s\r\nITEM1=5;Volume;1;-4;-10;10;-volume\r\n");
    Select(1);
    QCOMPARE(W<QLineEdit>("txtHSC5")->text(), QStringLiteral("-4"));
    auto* bar = W<QScrollBar>("hsc5");
    // Each key moves the bar by one: from -4, nine steps lead through zero to 5. The text then
    // changes from a minus sign to a blank in front.
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->value(), 5);
    QCOMPARE(W<QLineEdit>("txtHSC5")->text(), QStringLiteral(" 5"));
    Select(0);
    QCOMPARE(m_schema->OptionRecords()[1], QStringLiteral("5;Volume;1;5;-10;10;-volume;"));
}

void OptionsDialogTest::numberBoxCheck() {
    // The number box puts a number outside the range back to the minimum.
    Open("[Default]\r\nITEM0=5;N;1;4;2;9;-n\r\n");
    Select(0);
    auto* box = W<QLineEdit>("txtHSC5");
    box->setText("77");
    // "2" goes into the box, the scroll bar follows, and its handler writes
    // the value back in its own form.
    QCOMPARE(box->text(), QStringLiteral(" 2"));
    QCOMPARE(W<QScrollBar>("hsc5")->value(), 2);
    QCOMPARE(m_schema->CurrentValue, 2);
    // The number at the start counts and the words after it are ignored; 6 lies within 2 to 9, so
    // it is kept.
    box->setText(" 6 apples");
    QCOMPARE(W<QScrollBar>("hsc5")->value(), 6);
}

void OptionsDialogTest::arrowKeysCommitLikeClicks() {
    Open(kExample);
    Select(0);
    W<ProgramCheckBox>("chkType1")->click(); // Switch off
    // Clicking the check box may have moved the focus, and the arrow keys are meant for the list.
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Down);
    QCOMPARE(VisibleFrames(), QList<int>({4}));
    // Clearing a switch sets both its third and its fourth field to 0, unlike a choice, which
    // keeps its value.
    QCOMPARE(m_schema->OptionRecords()[0], QStringLiteral("1;Switch;0;0;Switch on;-flag;"));
    QTest::keyClick(List(), Qt::Key_Down);
    QCOMPARE(VisibleFrames(), QList<int>({5}));
    QTest::keyClick(List(), Qt::Key_Down);
    // Both switches share the frame of type 1, so it is the caption that shows the editor was
    // filled anew for row 3.
    QCOMPARE(VisibleFrames(), QList<int>({1}));
    QCOMPARE(W<ProgramCheckBox>("chkType1")->text(), QStringLiteral("Turn on"));
    QCOMPARE(m_schema->OptionRecords()[2], QStringLiteral("5;Number;1;3;0;10;-number;"));
}

void OptionsDialogTest::switchClickSetsBothFields() {
    // The first record contradicts itself: its third field says on, its fourth says off.
    Open("[Default]\r\nITEM0=1;Odd;1;0;Odd one;-odd\r\nITEM1=1;Other;0;0;x;-x\r\n");
    Select(0);
    // The box shows field 4; showing it made field 3 follow.
    QCOMPARE(W<ProgramCheckBox>("chkType1")->state(), 0);
    QCOMPARE(m_schema->CurrentEnabled, 0);
    W<ProgramCheckBox>("chkType1")->click();
    Select(1);
    QCOMPARE(m_schema->OptionRecords()[0], QStringLiteral("1;Odd;1;1;Odd one;-odd;"));
}

void OptionsDialogTest::typingIntoTheComboChangesNothing() {
    Open(kExample);
    Select(1);
    auto* combo = W<QComboBox>("cboType4");
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), "Third");
    // In an editable combo box, Return could add the text as a new entry or jump to the matching
    // one. The count of 3 and the index of 1 rule out both.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(m_schema->CurrentValue, 1);
    // Leaving the field after typing a label changes nothing either.
    combo->lineEdit()->setText("First");
    // Setting the text from code does not emit this signal, so it is sent by hand to stand for
    // leaving the field.
    emit combo->lineEdit()->editingFinished();
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(m_schema->CurrentValue, 1);
    // Choosing from the list does.
    combo->setCurrentIndex(0);
    QCOMPARE(m_schema->CurrentValue, 0);
}

void OptionsDialogTest::greyedCheckBox() {
    Open("[Default]\r\nITEM0=5;Grey;2;3;0;10;-g\r\n");
    Select(0);
    auto* check = W<ProgramCheckBox>("chkType5");
    QCOMPARE(check->state(), 2);
    QVERIFY(W<QScrollBar>("hsc5")->isEnabled());
    // Clicks lead from 2 to 1, then to 0, then back to 1; the greyed state does not return. While
    // greyed, the option counts as on and its scroll bar can be used.
    check->click();
    QCOMPARE(check->state(), 1);
    check->click();
    QCOMPARE(check->state(), 0);
    QVERIFY(!W<QScrollBar>("hsc5")->isEnabled());
    check->click();
    QCOMPARE(check->state(), 1);
    QCOMPARE(m_schema->CurrentEnabled, 1);
}

void OptionsDialogTest::listMarksEveryOptionsState() {
    Open(kExample + "ITEM4=5;Grey;2;3;0;10;-g\r\n");
    // These are Qt's numbers, where 1 is partially checked and 2 is checked. ProgramCheckBox
    // counts the other way round: 1 is on and 2 is greyed.
    const auto marks = [&] {
        QList<int> out;
        for (int row = 0; row < List()->count(); ++row)
            out << List()->item(row)->data(Qt::CheckStateRole).toInt();
        return out;
    };
    // Every entry shows its state before any is clicked: on, on, on, off, greyed.
    QCOMPARE(marks(), QList<int>({Qt::Checked, Qt::Checked, Qt::Checked, Qt::Unchecked,
                                  Qt::PartiallyChecked}));
    // The marks follow the check box of the editor.
    Select(3);
    auto* check = W<ProgramCheckBox>("chkType1");
    // Six pixels from the left edge at half height, so the click lands on the box itself.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    Select(1);
    QTest::keyClick(W<ProgramCheckBox>("chkType4"), Qt::Key_Space);
    QCOMPARE(marks(), QList<int>({Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Checked,
                                  Qt::PartiallyChecked}));
    // Cancel: the next opening shows the stored states again.
    m_dialog->reject();
    // The schema is reused, and it held row 3 as on before the cancel. The new dialog has to load
    // the stored states again for that row to show as off.
    m_dialog = std::make_unique<OptionsDialog>(*m_schema, m_fx->messages);
    QCOMPARE(marks().at(3), int(Qt::Unchecked));
}

void OptionsDialogTest::listTicksAreWhatOkSaves() {
    Open(kExample);
    const auto editorState = [&](const char* name) { return W<ProgramCheckBox>(name)->state(); };
    // Space on an entry of the list: its tick and its editor's check box go
    // off together.
    Select(1);
    QTest::keyClick(List(), Qt::Key_Space);
    QCOMPARE(List()->item(1)->checkState(), Qt::Unchecked);
    QCOMPARE(editorState("chkType4"), 0);
    // A click on another entry's tick makes it the current option, with its
    // editor showing the new state.
    const QRect rect = List()->visualItemRect(List()->item(3));
    // Half a row's height in from the left is where the tick is drawn, unlike the middle of the
    // row that Select uses.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                      QPoint(rect.left() + rect.height() / 2, rect.center().y()));
    QCOMPARE(List()->currentRow(), 3);
    // Compares the list with the editor and not with a fixed state. The state found is kept for
    // the check after saving, so the test holds whichever way the click left the tick.
    QCOMPARE(List()->item(3)->checkState() == Qt::Checked, editorState("chkType1") == 1);
    const bool thirdOn = List()->item(3)->checkState() == Qt::Checked;
    QTest::mouseClick(W<QPushButton>("cmdOk"), Qt::LeftButton);
    QTRY_VERIFY(!m_dialog->isVisible());
    // What was ticked is what was saved.
    OptionSchema reread(*m_fx->settings);
    reread.LoadOptionSchema("Default");
    QCOMPARE(reread.StateOf(1), 0);
    QCOMPARE(reread.StateOf(3), thirdOn ? 1 : 0);
}

void OptionsDialogTest::recordsItCannotEdit() {
    // Three records without a usable editor: a type that has no frame, a range running from 10
    // down to 0, and value 5 where there is just one label.
    const QByteArray ini = "[Default]\r\nITEM0=2;Odd type;1;0\r\nITEM1=5;Reversed;1;3;10;0;-r\r\n"
                           "ITEM2=4;Past labels;1;5;-p;A;a\r\nITEM3=1;Fine;1;1;f;-f\r\n";
    Open(ini);
    for (int row : {0, 1, 2}) {
        Select(row);
        QVERIFY(VisibleFrames().isEmpty());
        QVERIFY(W<QLabel>("lblReadOnly")->isVisible());
    }
    Select(3);
    QVERIFY(!W<QLabel>("lblReadOnly")->isVisible());
    W<QPushButton>("cmdOk")->click();
    // Each of these was current for a while, yet it is saved exactly as read, without a closing
    // semicolon. The editable record below does get one.
    QCOMPARE(Stored(0), QStringLiteral("2;Odd type;1;0"));
    QCOMPARE(Stored(1), QStringLiteral("5;Reversed;1;3;10;0;-r"));
    QCOMPARE(Stored(2), QStringLiteral("4;Past labels;1;5;-p;A;a"));
    QCOMPARE(Stored(3), QStringLiteral("1;Fine;1;1;f;-f;"));
}

void OptionsDialogTest::failedSaveKeepsDialogOpen() {
    Open(kExample);
    // The immutable flag makes the save fail. Where it cannot be set, the test is skipped, as the
    // save would then succeed.
    if (!SetImmutable(m_fx->iniPath(), true))
        QSKIP("chattr +i is not available here");
    W<QPushButton>("cmdOk")->click();
    // Lifted before the checks, because a failed check leaves the function at once and the file
    // would stay locked against rewriting and removal.
    SetImmutable(m_fx->iniPath(), false);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_fx->messages.shown.size(), 1);
    QVERIFY(m_fx->messages.shown[0].text.startsWith("Settings could not be saved to"));
    QCOMPARE(ReadBytes(m_fx->iniPath()), kExample);
}

QTEST_MAIN(OptionsDialogTest)
#include "tst_options_dialog.moc"
