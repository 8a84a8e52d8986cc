#include "core/windows/status_window.h"

#include <QFontDatabase>
#include <QMdiSubWindow>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "core/model.h"
#include "core/tournament/status_lines.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/text_convert.h"
#include "widgets/form_names.h"
#include "widgets/twips.h"

namespace {}

StatusPicture::StatusPicture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Pic1"));
  setAutoFillBackground(true);
  QFont courier(QStringLiteral("Courier"));
  courier.setStyleHint(QFont::TypeWriter);
  courier.setPointSizeF(9.75);
  setFont(courier);
}

void StatusPicture::SetLines(std::vector<std::string> lines, std::size_t indent) {
  lines_ = std::move(lines);
  indent_ = indent;
  update();
}

void StatusPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  int y = 0;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    QFont font = this->font();
    if (i == 0) {
      font = QFont(QStringLiteral("Sans Serif"));
      font.setStyleHint(QFont::SansSerif);
      font.setPointSizeF(8.25);
    }
    QFontMetrics metrics(font);
    y += metrics.height();
    int baseline = y - metrics.descent();
    if (i == 0) {
      // The indent plain, the directory underlined.
      QString indent = tavrock::ToQString(lines_[i].substr(0, std::min(indent_, lines_[i].size())));
      painter.setFont(font);
      painter.drawText(2, baseline, indent);
      font.setUnderline(true);
      painter.setFont(font);
      painter.drawText(2 + metrics.horizontalAdvance(indent), baseline,
                       tavrock::ToQString(lines_[i].substr(std::min(indent_, lines_[i].size()))));
      continue;
    }
    painter.setFont(font);
    painter.drawText(2, baseline, tavrock::ToQString(lines_[i]));
  }
}

Status::Status(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::Status), QStringLiteral("Tournament Status")) {
  pic1_ = new StatusPicture(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pic1_);
}

bool Status::Load() {
  if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(tavrock::TwipsToPixels(3750), tavrock::TwipsToPixels(3975));
    window->move(tavrock::TwipsToPixels(100), tavrock::TwipsToPixels(200));
  }
  tavrock::ApplyCatalogueCaptions(this, model().Language);
  return true;
}

void Status::Activate() { host().SetCaption(5, 5); }

void Status::Redraw() {
  tavrock::StatusText text = tavrock::PrepareTournamentStatus(model());
  if (text.Redraw) {
    std::vector<std::string> lines;
    lines.push_back(text.DirectoryIndent + text.Directory);
    lines.insert(lines.end(), text.Lines.begin(), text.Lines.end());
    pic1_->SetLines(std::move(lines), text.DirectoryIndent.size());
  }
  host().EnableMenuItem(std::string("mnu_rlp"), text.RestoreEnabled);
}

const std::vector<std::string>& Status::Lines() const { return pic1_->Lines(); }
