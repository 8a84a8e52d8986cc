/*
 * Fills the shared report grid with the master list and renews the window title each time the list
 * is shown.
 */
#include "reports/windows/frm_master.h"

#include "core/model.h"
#include "platform/platform.h"
#include "platform/qt/text_convert.h"
#include "reports/master_list.h"
#include "widgets/form_names.h"
#include "widgets/grid_view.h"

using namespace tavrock;

frmMaster::frmMaster(WindowHost& host)
    : ReportGridForm(host, QString::fromLatin1(FormName::MasterList),
                     QStringLiteral("Sanctioned Master List"), 6470, 5625) {}

void frmMaster::ShowMasterList() {
  Model& m = model();
  Platform& p = platform();
  Hourglass busy(p);
  setWindowTitle(ToQString(MasterListCaption(m, p)));
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
  // Fill takes the column count from the widths and reads both alignment lists by the same index,
  // so each needs an entry for all MasterListCols columns.
  Fill(MasterListGrid(m), std::vector<int>(MasterListWidths, MasterListWidths + MasterListCols),
       {Qt::AlignCenter, left, Qt::AlignCenter, Qt::AlignCenter, left},
       {Qt::AlignCenter, left, Qt::AlignCenter, Qt::AlignCenter, left});
}
