/*
 * Gives Tab a single way into a set of radio buttons by rewriting their focus policies whenever
 * one is toggled.
 */
#include "ui/widgets/OptionGroup.h"

#include <QRadioButton>

namespace quillbee {

void OptionGroup::manage(std::vector<QRadioButton*> buttons) {
  if (buttons.empty()) return;
  new OptionGroup(std::move(buttons));  // owned by the first button
}

// The base class is initialised first, so front() is read before the vector is moved from.
OptionGroup::OptionGroup(std::vector<QRadioButton*> buttons) : QObject(buttons.front()), buttons_(std::move(buttons)) {
  for (QRadioButton* b : buttons_) connect(b, &QRadioButton::toggled, this, &OptionGroup::update);
  update();
}

void OptionGroup::update() {
  bool any = false;
  for (QRadioButton* b : buttons_) any = any || b->isChecked();
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const bool stop = any ? buttons_[i]->isChecked() : i == 0;
    buttons_[i]->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

}  // namespace quillbee
