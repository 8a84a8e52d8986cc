#pragma once
// The result entry window frmResult: the organiser picks a table of the
// current round (by number, from the list of tables or by a player's name),
// types the scores and presses Enter; or changes a result of an earlier
// round. Closing it runs the recount that completes the round.

#include <QWidget>
#include <optional>

#include "widgets/child_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

class frmResult : public ChildForm {
  Q_OBJECT

 public:
  explicit frmResult(WindowHost& host);

  bool Load() override;
  void Activate() override;

  // The setup window's late change of the scoring system: the lists again,
  // and the drawn-duels box ("0") and its label shown with point conversion,
  // hidden without.
  Q_INVOKABLE void RefreshAfterScoringSwitch(bool pointConversionOn);

  void Command1Click();  // Enter
  void Command2Click();  // Save and Exit

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillResultEntryLists();
  void Text1Change();
  void Text2Change();
  void Text3Change();
  void Text4Change();
  void Text5Change();
  void Text6Change();
  void Option1Click();
  void Option2Click();
  void Check1Click();
  void List1DblClick(QListWidgetItem* item);
  void List2DblClick(QListWidgetItem* item);
  void ScoreBoxClick(QLineEdit* box);
  void DrawnBoxClick();
  void Text2Click();

  // The round shown: CurrentRound, or under Option2 the number in Text1 when
  // it is an earlier round.
  std::optional<int> EarlierRound() const;
  int RoundShown() const;
  bool Converts() const;
  bool ScoresBreakRule() const;
  void ShowMark();
  void HideMark();
  void ResetDrawn();
  void SetText(QLineEdit* box, const QString& text);  // without running its change step
  void SetCurrentTableLine(int table);
  QListWidgetItem* TableLine(int table) const;
  void ClearNames();

  QRadioButton* option1_ = nullptr;
  QRadioButton* option2_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLabel* pic1_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QCheckBox* check2_ = nullptr;
  QCheckBox* check3_ = nullptr;
  QLabel* picture1_ = nullptr;
  QLabel* pic2_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text7_ = nullptr;
  QLineEdit* text6_ = nullptr;
  QLabel* pic4_ = nullptr;
  QLabel* pic5_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QLineEdit* text4_ = nullptr;
  QLineEdit* text5_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* pic8_ = nullptr;
  QListWidget* list1_ = nullptr;
  QListWidget* list2_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label3_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;

  int quiet_ = 0;  // above 0 while the window sets its own boxes
  bool closed_ = false;
};
