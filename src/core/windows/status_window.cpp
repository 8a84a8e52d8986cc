/*
 * Shows the state of the tournament as lines of text in a window that grows with them. Redraw gets
 * the text from PrepareTournamentStatus, stores it in the picture and refits the window; painting
 * works from the stored lines alone. paintEvent and ContentSize have to agree on fonts and line
 * heights, or the window would no longer fit what is drawn.
 */
#include "core/windows/status_window.h"

#include <QMdiSubWindow>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "core/model.h"
#include "core/tournament/status_lines.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/text_convert.h"
#include "widgets/form_names.h"
#include "widgets/twips.h"

namespace {

// The first line's proportional font; the others take the picture's own.
QFont DirectoryFont() { return tavrock::WindowFont(8.25); }

}  // namespace

StatusPicture::StatusPicture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Pic1"));
  setAutoFillBackground(true);
  setFont(tavrock::FixedFont(9.75));
}

// update only schedules a repaint, so the lines are kept here until paintEvent runs.
void StatusPicture::SetLines(std::vector<std::string> lines, std::size_t indent) {
  lines_ = std::move(lines);
  indent_ = indent;
  update();
}

void StatusPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  int y = 0;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    QFont font = i == 0 ? DirectoryFont() : this->font();
    QFontMetrics metrics(font);
    // y is the lower edge of the current line: with a height of 15 and a descent of 3, the first
    // baseline is at 12 and the second line ends at 30.
    y += metrics.height();
    int baseline = y - metrics.descent();
    // substr throws when its start lies past the end, so both pieces clamp the indent; an indent
    // of 4 on a line of 3 characters leaves nothing to underline.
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

QSize StatusPicture::ContentSize() const {
  int width = 0;
  int height = 0;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    QFontMetrics metrics(i == 0 ? DirectoryFont() : font());
    width = std::max(width, 2 + metrics.horizontalAdvance(tavrock::ToQString(lines_[i])) + 2);
    height += metrics.height();
  }
  // The heights add up as in paintEvent, with one descent as room at the bottom.
  return {width, height + QFontMetrics(font()).descent()};
}

Status::Status(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::Status), QStringLiteral("Tournament Status")) {
  pic1_ = new StatusPicture(this);
  auto* layout = new QVBoxLayout(this);
  // Without margins the picture's size plus the window frame is all that FitToLines has to count.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pic1_);
}

bool Status::Load() {
  if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    FitToLines();
    window->move(tavrock::TwipsToPixels(100), tavrock::TwipsToPixels(200));
  }
  tavrock::ApplyCatalogueCaptions(this, model().Language);
  return true;
}

// The stated size, or larger where the lines need more in the platform's
// fonts: no line is ever cut.
void Status::FitToLines() {
  auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (window == nullptr) return;
  const QMargins frame = window->contentsMargins();
  const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
  const QSize stated(tavrock::TwipsToPixels(3750), tavrock::TwipsToPixels(3975));
  // expandedTo takes the larger value for width and height separately: 250 x 265 against 300 x 200
  // gives 300 x 265.
  window->setFixedSize(stated.expandedTo(pic1_->ContentSize() + extra));
}

void Status::Activate() { host().SetCaption(5, 5); }

void Status::Redraw() {
  tavrock::StatusText text = tavrock::PrepareTournamentStatus(model());
  // When no redraw is asked for, the old lines and the window size stay, but the menu item below
  // is still updated.
  if (text.Redraw) {
    std::vector<std::string> lines;
    lines.push_back(text.DirectoryIndent + text.Directory);
    lines.insert(lines.end(), text.Lines.begin(), text.Lines.end());
    pic1_->SetLines(std::move(lines), text.DirectoryIndent.size());
    FitToLines();
  }
  host().EnableMenuItem(std::string("mnu_rlp"), text.RestoreEnabled);
}

const std::vector<std::string>& Status::Lines() const { return pic1_->Lines(); }
