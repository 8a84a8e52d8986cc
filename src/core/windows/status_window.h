#pragma once
// The status window: where the open tournament stands, drawn line by line
// on its picture box Pic1.

#include <QWidget>
#include <string>
#include <vector>

#include "widgets/child_form.h"

// The picture box: the first line (the data directory) in a proportional
// font, underlined, the others in a fixed-pitch font.
class StatusPicture : public QWidget {
  Q_OBJECT

 public:
  explicit StatusPicture(QWidget* parent);
  // `indent`: the first line's leading characters that are not underlined.
  void SetLines(std::vector<std::string> lines, std::size_t indent = 0);
  const std::vector<std::string>& Lines() const { return lines_; }
  // The room the lines take in their fonts.
  QSize ContentSize() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::vector<std::string> lines_;
  std::size_t indent_ = 0;
};

class Status : public ChildForm {
  Q_OBJECT

 public:
  explicit Status(WindowHost& host);

  // Size, place and caption.
  bool Load() override;
  // The main window's caption with five blanks on each side of the date.
  void Activate() override;
  // Redraws the lines from the model as it stands, in the current language.
  void Redraw();
  // The lines drawn last (empty while no tournament is open).
  const std::vector<std::string>& Lines() const;

 private:
  void FitToLines();

  StatusPicture* pic1_ = nullptr;
};
