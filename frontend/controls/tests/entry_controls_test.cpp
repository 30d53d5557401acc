// The numeric entry box and combo box, driven as a user would.
#include "MessageCatcher.h"
#include "controls/DataCombo.h"
#include "controls/DataEdit.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace zavik {
namespace {

using testing::TMessageCatcher;

// A window with the box under test, its label, and a second box to move to.
template <class Box>
class EntryWindow {
public:
  // Key clicks reach QApplication::focusWidget(), which is null unless a window is active, so the
  // constructor fails the test when the dialog does not become active. The label, the box and Next
  // are stacked in that order, so a Tab from the box lands on Next.
  EntryWindow() {
    auto* layout = new QVBoxLayout(&Window);
    Label = new QLabel(&Window);
    box = new Box(&Window);
    Next = new QLineEdit(&Window);
    layout->addWidget(Label);
    layout->addWidget(box);
    layout->addWidget(Next);
    Window.show();
    Window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
  }
  // Tabs into the box (its text selected) and types.
  void Enter(const QString& Text) {
    // Ctrl+A selects the whole text first, so the typed text replaces whatever the box held
    // instead of being inserted into it.
    TabInto();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), Text);
  }
  void TabInto() {
    // setFocus on a widget that already has focus sends no focus event, so focus is first moved to
    // Next. The box then gets a fresh tab focus-in, which is the event that selects its text.
    if (box->hasFocus()) Next->setFocus(Qt::TabFocusReason);
    box->setFocus(Qt::TabFocusReason);
  }
  // Tab to the next box; the box's message (if any) is answered.
  void Leave() {
    // The Tab goes to whatever holds focus, which may not be the box. The short wait lets a
    // message box raised on leaving be shown and answered, and the last check waits until the
    // dialog is active again after that message box took activation.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::qWait(20);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
  }
  // The dialog is the parent of the three widgets, so the pointers below do not own them and stay
  // valid as long as Window does.
  QDialog Window;
  QLabel* Label;
  Box* box;
  QLineEdit* Next;
};

// Leaving the box replaces the typed expression with its value: 2^10 becomes 1024, and 1/3 is
// shown with eighteen digits. Neither entry raises a message, and the box stays Valid.
TEST(DataEdit, AnExpressionBecomesItsValueWhenTheBoxIsLeft) {
  EntryWindow<TDataEdit> w;
  TMessageCatcher catcher;
  w.Enter(QStringLiteral("2^10"));
  w.Leave();
  EXPECT_EQ(w.box->text(), QStringLiteral("1024"));
  EXPECT_EQ(QApplication::focusWidget(), w.Next);
  w.Enter(QStringLiteral("1/3"));
  w.Leave();
  EXPECT_EQ(w.box->text(), QStringLiteral("0.333333333333333333"));
  EXPECT_TRUE(catcher.Messages.isEmpty());
  EXPECT_TRUE(w.box->Valid());
}

// Each row is one entry the box refuses under the given limits. It holds the text of the expected
// message and the text left in the box afterwards.
struct RefusalRow {
  bool IntegerOnly;
  long double Min, Max;
  const char* Typed;
  const char* Message;  // as the message box shows it, a line break for the CR
  const char* Shown;    // the box's text after the message
};

// gtest uses PrintTo to name a failing case, here by its typed text and " whole" when the box
// takes integers only.
void PrintTo(const RefusalRow& R, std::ostream* Os) {
  *Os << '"' << R.Typed << '"' << (R.IntegerOnly ? " whole" : "");
}

class DataEditRefusalTest : public ::testing::TestWithParam<RefusalRow> {};

// The catcher is created only after the limits are set, so it records only what leaving the box
// raises. A range refusal puts the broken limit in the box (0.7 becomes 0.5), while the other
// refusals keep the typed text. In every case the focus goes back to the box.
TEST_P(DataEditRefusalTest, TellsWhyAndKeepsTheFocus) {
  const RefusalRow& p = GetParam();
  EntryWindow<TDataEdit> w;
  w.box->SetIntegerOnly(p.IntegerOnly);
  w.box->SetMinVal(p.Min);
  w.box->SetMaxVal(p.Max);
  TMessageCatcher catcher;
  w.Enter(QLatin1String(p.Typed));
  w.Leave();
  ASSERT_EQ(catcher.Messages.size(), 1);  // once, although its box takes the focus
  EXPECT_EQ(catcher.Messages[0].Text, QLatin1String(p.Message));
  EXPECT_EQ(catcher.Messages[0].Icon, QMessageBox::Information);
  EXPECT_EQ(catcher.Messages[0].Buttons.size(), 1);
  EXPECT_EQ(w.box->text(), QLatin1String(p.Shown));
  EXPECT_EQ(QApplication::focusWidget(), w.box);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DataEditRefusalTest, ::testing::Values(
  RefusalRow{false, 0,   0.5, "0.7", "Entry must be less than or equal to 0.5",    "0.5"},
  RefusalRow{false, 1.5, 9,   "1",   "Entry must be greater than or equal to 1.5", "1.5"},
  RefusalRow{true,  0,   100, "2.5", "Entry must be an integer.",                  "2.5"},
  RefusalRow{true,  0,   100, "abc", "Entry must be a valid integer.",             "abc"},
  RefusalRow{false, 0,   100, "abc",
             "Entry could not be evaluated:\ninvalid character(s) in expression",  "abc"},
  RefusalRow{false, -1e9, 1e9, "1/0", "Floating point division by zero",          "1/0"},
  RefusalRow{false, -1e9, 1e9, "ln 0", "Floating point division by zero",         "ln 0"}));
// clang-format on

TEST(DataEdit, EnterChecksAndSelectsAndGoesNoFurther) {
  // Return evaluates the entry in place (3+4 becomes 7) and selects the result. It does not move
  // on, and it does not press the dialog's default button, which would have counted in accepted.
  EntryWindow<TDataEdit> w;
  auto* ok = new QPushButton(QStringLiteral("OK"), &w.Window);
  ok->setDefault(true);
  int accepted = 0;
  QObject::connect(ok, &QPushButton::clicked, [&] { ++accepted; });
  w.Enter(QStringLiteral("3+4"));
  QTest::keyClick(w.box, Qt::Key_Return);
  EXPECT_EQ(w.box->text(), QStringLiteral("7"));
  EXPECT_EQ(w.box->selectedText(), QStringLiteral("7"));
  EXPECT_EQ(QApplication::focusWidget(), w.box);
  EXPECT_EQ(accepted, 0);
  EXPECT_TRUE(w.Window.isVisible());
}

TEST(DataEdit, AnOperatorTypedOverTheSelectedValueIsAppended) {
  EntryWindow<TDataEdit> w;
  // SetNumber followed by TabInto leaves "5" selected. An operator typed over a selected value is
  // added after it instead of replacing it, so "*2" gives "5*2", and leaving the box gives 10.
  w.box->SetNumber(5);
  w.TabInto();
  ASSERT_EQ(w.box->selectedText(), QStringLiteral("5"));
  QTest::keyClicks(w.box, QStringLiteral("*2"));
  EXPECT_EQ(w.box->text(), QStringLiteral("5*2"));
  w.Leave();
  EXPECT_EQ(w.box->text(), QStringLiteral("10"));
  // A digit typed over the selection replaces it.
  w.TabInto();
  QTest::keyClicks(w.box, QStringLiteral("3"));
  EXPECT_EQ(w.box->text(), QStringLiteral("3"));
}

TEST(DataEdit, LabelShowsTheCaptionWithTheUnitAndFollowsTheBox) {
  EntryWindow<TDataEdit> w;
  // The caption alone is the label text. A unit template is expanded for the current system and
  // added in brackets: F/L2^3 shows as lbs/ft^3 in English and as kN/m^3 in SI. The out-of-range
  // value 7 is read as Letters, which shows the template as it stands, and 0 is read as English.
  // The label is enabled with the box and is its buddy.
  w.box->SetEditLabel(w.Label);
  w.box->SetCaption(QStringLiteral("Unit weight"));
  EXPECT_EQ(w.Label->text(), QStringLiteral("Unit weight"));
  w.box->SetUnitsString(QStringLiteral("F/L2^3"));
  EXPECT_EQ(w.Label->text(), QStringLiteral("Unit weight (lbs/ft^3)"));
  w.box->SetUnits(TUnits::SI);
  EXPECT_EQ(w.Label->text(), QStringLiteral("Unit weight (kN/m^3)"));
  w.box->SetUnits(TUnits(7));
  EXPECT_EQ(w.box->Units(), TUnits::Letters);
  EXPECT_EQ(w.Label->text(), QStringLiteral("Unit weight (F/L2^3)"));
  w.box->SetUnits(TUnits(0));
  EXPECT_EQ(w.box->Units(), TUnits::English);
  w.box->setEnabled(false);
  EXPECT_FALSE(w.Label->isEnabled());
  w.box->setEnabled(true);
  EXPECT_TRUE(w.Label->isEnabled());
  EXPECT_EQ(w.Label->buddy(), w.box);
}

TEST(DataEdit, LimitsPullTheValueAndEachOther) {
  EntryWindow<TDataEdit> w;
  // A fresh box shows 0. Worked through: 50 is pulled down to the new maximum 20. A minimum of 30
  // is capped at that maximum, so it becomes 20. After that, -4 is raised to 20. Integer-only caps
  // the maximum at 2147483647, and hex shows 255 as $00FF. While loading, none of this clamping
  // happens, so a maximum below the minimum and the value 99 both stand.
  EXPECT_EQ(w.box->text(), QStringLiteral("0"));
  w.box->SetNumber(50);
  w.box->SetMaxVal(20);  // the value follows its new limit
  EXPECT_EQ(w.box->text(), QStringLiteral("20"));
  w.box->SetMinVal(30);  // never above the maximum
  EXPECT_EQ(w.box->MinVal(), 20);
  w.box->SetNumber(-4);
  EXPECT_EQ(w.box->text(), QStringLiteral("20"));
  w.box->SetIntegerOnly(true);
  w.box->SetMaxVal(1e12L);
  EXPECT_EQ(w.box->MaxVal(), 2147483647.0L);
  w.box->SetHex(true);
  w.box->SetNumber(255);
  EXPECT_EQ(w.box->text(), QStringLiteral("$00FF"));
  // While the window sets it up, nothing is clamped.
  w.box->SetHex(false);
  w.box->SetLoading(true);
  w.box->SetMinVal(-5);
  w.box->SetMaxVal(-6);
  w.box->SetNumber(99);
  EXPECT_EQ(w.box->text(), QStringLiteral("99"));
  EXPECT_EQ(w.box->MaxVal(), -6);
}

class DataComboTest : public ::testing::Test {
protected:
  // Values runs parallel to the items, so choosing item i makes Values[i] the box's value.
  void SetUp() override {
    w.box->addItems({QStringLiteral("Soft"), QStringLiteral("Medium"), QStringLiteral("Hard")});
    w.box->Values = {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")};
  }
  EntryWindow<TDataCombo> w;
};

TEST_F(DataComboTest, AChosenItemBecomesItsValue) {
  // Down selects the second item. Leaving the box replaces its shown text with that item's value,
  // 20.
  w.TabInto();
  QTest::keyClick(w.box, Qt::Key_Down);
  EXPECT_EQ(w.box->currentText(), QStringLiteral("Medium"));
  w.Leave();
  EXPECT_EQ(w.box->currentText(), QStringLiteral("20"));
  EXPECT_EQ(w.box->Number(), 20);
}

TEST_F(DataComboTest, OnlyPlainNumbersCanBeTyped) {
  w.Enter(QStringLiteral("1a+*/(e5"));
  EXPECT_EQ(w.box->currentText(), QStringLiteral("1E5"));
  QTest::keyClick(w.box, Qt::Key_Backspace);
  EXPECT_EQ(w.box->currentText(), QStringLiteral("1E"));
}

TEST_F(DataComboTest, AnAcceptedEntryKeepsItsText) {
  TMessageCatcher catcher;
  // An accepted entry keeps its text as typed, so "1.50" is not rewritten as 1.5.
  w.Enter(QStringLiteral("1.50"));
  w.Leave();
  EXPECT_EQ(w.box->currentText(), QStringLiteral("1.50"));
  // The limits start as the full range.
  w.Enter(QStringLiteral("-123456"));
  w.Leave();
  EXPECT_EQ(w.box->currentText(), QStringLiteral("-123456"));
  EXPECT_TRUE(catcher.Messages.isEmpty());
}

TEST_F(DataComboTest, RefusalsAndTheirLimitsInEightDigits) {
  // Limits in the combo's messages and text are given to eight digits, so a maximum of 1/3 appears
  // as 0.33333333. With integer-only set, SetNumber(2.7) shows 2: the fraction is dropped, not
  // rounded up.
  w.box->SetMaxVal(1.0L / 3);
  TMessageCatcher catcher;
  w.Enter(QStringLiteral("0.5"));
  w.Leave();
  EXPECT_EQ(catcher.Texts(), QStringList{QStringLiteral("Entry must be less than or equal to 0.33333333")});
  EXPECT_EQ(w.box->currentText(), QStringLiteral("0.33333333"));
  EXPECT_EQ(QApplication::focusWidget(), w.box);
  w.box->SetMaxVal(100);
  w.box->SetNumber(3);
  w.box->SetIntegerOnly(true);
  catcher.Clear();
  w.Enter(QStringLiteral("2.5"));
  w.Leave();
  EXPECT_EQ(catcher.Texts(), QStringList{QStringLiteral("Entry must be an integer.")});
  w.box->SetNumber(2.7L);
  EXPECT_EQ(w.box->currentText(), QStringLiteral("2"));
}

TEST_F(DataComboTest, LabelNamesOnlyTheOneLetterCodes) {
  // The combo replaces only the single letters of the template, so F/L2^3 in SI reads kN/m2^3,
  // where the edit box gave kN/m^3. Its label also stays enabled when the box is disabled.
  w.box->SetEditLabel(w.Label);
  w.box->SetCaption(QStringLiteral("Damping"));
  w.box->SetUnitsString(QStringLiteral("F/L2^3"));
  w.box->SetUnits(TUnits::SI);
  EXPECT_EQ(w.Label->text(), QStringLiteral("Damping (kN/m2^3)"));
  w.box->setEnabled(false);
  EXPECT_TRUE(w.Label->isEnabled());  // the label does not follow the box
}

}  // namespace
}  // namespace zavik
