#pragma once

#include <QObject>
#include <vector>

class QRadioButton;

namespace quillbee {

// Keeps a group of option buttons to one tab stop: the selected button, or the first one while
// none is selected.
class OptionGroup : public QObject {
  Q_OBJECT
 public:
  static void manage(std::vector<QRadioButton*> buttons);

 private:
  explicit OptionGroup(std::vector<QRadioButton*> buttons);
  void update();
  std::vector<QRadioButton*> buttons_;
};

}  // namespace quillbee
