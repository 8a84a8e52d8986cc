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
  Fill(MasterListGrid(m));
  GridView* grid = Grid1();
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  const Qt::Alignment aligns[MasterListCols] = {Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter,
                                                Qt::AlignCenter, Qt::AlignCenter,
                                                Qt::AlignLeft | Qt::AlignVCenter};
  for (int c = 0; c < MasterListCols; ++c) {
    grid->SetColWidthTwips(c, MasterListWidths[c]);
    grid->SetColAlignment(c, aligns[c]);
    grid->SetFixedAlignment(c, c == 2 || c == 3 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
  }
  grid->SetFixedAlignment(0, Qt::AlignCenter);
}
