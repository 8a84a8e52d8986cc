/*
 * Lets the user edit the four staff items of the setup, each as a number box and a name box. The
 * table Rows ties each pair of boxes to its SetupRecord member; the constructor, Activate and
 * Command2Click all run over it, so an item is loaded from and saved to the same member. Activate
 * splits the stored lines into the boxes, and Save joins them again, writes the setup and closes.
 * Until Save the typed text lives in the boxes alone, so Cancel has nothing to undo.
 */
#include "core/windows/cstaff.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string>

#include "core/files/setup_files.h"
#include "core/tournament/setup_rules.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/text_convert.h"
#include "widgets/form_names.h"
#include "widgets/text_boxes.h"
#include "widgets/twips.h"

using namespace tavrock;

namespace {

struct StaffRow {
  const char* Label;
  const char* Caption;
  const char* NumberBox;
  const char* NameBox;
  // A pointer to member: s.*r.Item picks this staff text out of whichever setup is at hand, so the
  // table itself is bound to no model.
  std::string SetupRecord::*Item;
};

// The name box of the third judge is "text6", lower case, as the window was designed.
const std::array<StaffRow, 4> Rows = {{
    {"Label1", "Head Judge", "Text1", "Text2", &SetupRecord::HeadJudge},
    {"Label2", "Judge", "Text3", "Text4", &SetupRecord::Judge2},
    {"Label3", "Judge", "Text5", "text6", &SetupRecord::Judge3},
    {"Label4", "Organizer", "Text7", "Text8", &SetupRecord::Organizer},
}};

}  // namespace

cstaff::cstaff(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::Staff), QStringLiteral("Tournament Staff")) {
  auto* grid = new QGridLayout(this);
  auto* label5 = new QLabel(QStringLiteral("ID"), this);
  label5->setObjectName(QStringLiteral("Label5"));
  auto* label7 = new QLabel(QStringLiteral("Name"), this);
  label7->setObjectName(QStringLiteral("Label7"));
  grid->addWidget(label5, 0, 1);
  grid->addWidget(label7, 0, 2);
  int row = 1;
  for (const StaffRow& r : Rows) {
    auto* label = new QLabel(QString::fromLatin1(r.Caption), this);
    label->setObjectName(QString::fromLatin1(r.Label));
    auto* number = new QLineEdit(this);
    number->setObjectName(QString::fromLatin1(r.NumberBox));
    // The width of the number column in the staff line; a longer number would push the name out of
    // the column where SplitStaffLine looks for it.
    number->setMaxLength(8);
    auto* name = new QLineEdit(this);
    name->setObjectName(QString::fromLatin1(r.NameBox));
    name->setMaxLength(30);
    // Both texts end up in quoted items of the setup file, which can carry neither a double quote
    // nor a line break.
    RefuseForbiddenCharacters(number, platform());
    RefuseForbiddenCharacters(name, platform());
    grid->addWidget(label, row, 0);
    grid->addWidget(number, row, 1);
    grid->addWidget(name, row, 2);
    ++row;
  }
  auto* label6 = new QLabel(QStringLiteral(" Use TAB key to navigate "), this);
  label6->setObjectName(QStringLiteral("Label6"));
  // After the four staff rows `row` is 5: the hint spans the three columns there and the buttons
  // go into row 6.
  grid->addWidget(label6, row, 0, 1, 3);
  auto* command2 = new QPushButton(QStringLiteral("&Save"), this);
  command2->setObjectName(QStringLiteral("Command2"));
  auto* command1 = new QPushButton(QStringLiteral("&Cancel"), this);
  command1->setObjectName(QStringLiteral("Command1"));
  grid->addWidget(command2, row + 1, 1);
  grid->addWidget(command1, row + 1, 2);
  connect(command2, &QPushButton::clicked, this, &cstaff::Command2Click);
  connect(command1, &QPushButton::clicked, this, &cstaff::Command1Click);

  ApplyCatalogueCaptions(this, model().Language);
  // Has to follow the loop above, since Activate finds the boxes by the object names set there.
  Activate();
}

bool cstaff::Load() {
  SetStatedSize(6120, 4335);
  FixSize();  // not resizable
  return true;
}

// Gives null for an unknown name, and the callers use the result untested, so ask only for names
// that the constructor has given to a box.
QLineEdit* cstaff::Box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }

void cstaff::Activate() {
  const SetupRecord& s = model().T.Setup;
  for (const StaffRow& r : Rows) {
    const StaffFields f = SplitStaffLine(s.*r.Item);
    Box(r.NumberBox)->setText(ToQString(f.Number));
    if (!f.KeepName) Box(r.NameBox)->setText(ToQString(f.Name));
  }
}

// Rewrites all four items, changed or not: one still in the free form of creation takes the column
// form, and one with both boxes empty becomes 9 blanks.
void cstaff::Command2Click() {
  Model& m = model();
  for (const StaffRow& r : Rows)
    m.T.Setup.*r.Item =
        FormatStaffLine(FromQString(Box(r.NumberBox)->text()), FromQString(Box(r.NameBox)->text()));
  // Comes after the loop, so that one write carries all four items.
  SaveSetup(m, platform());
  close();
}

void cstaff::Command1Click() { close(); }
