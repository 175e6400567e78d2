/*
 * Polls for the active modal widget, records what it shows and then answers it from the script. A
 * timer does this because a modal exec() blocks its caller but still runs an event loop that
 * delivers timeouts. The answerers share the living() list, which check() consults before it
 * touches a widget.
 */
#include "print/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace quillbee::test {

namespace {

// Only the newest answerer answers, so one made for a later step takes over from an older one.
std::vector<const ModalAnswerer*>& living() {
  static std::vector<const ModalAnswerer*> answerers;
  return answerers;
}

}  // namespace

ModalAnswerer::ModalAnswerer(std::vector<Answer> answers) : answers_(std::move(answers)) {
  living().push_back(this);
  timer_.setInterval(10);
  connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::check);
  timer_.start();
  clock_.start();
}

// Removal is by value, so answerers may go in any order; when the newest goes, the one before it
// takes over again.
ModalAnswerer::~ModalAnswerer() { std::erase(living(), this); }

void ModalAnswerer::check() {
  if (living().empty() || living().back() != this) return;
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible()) return;
  // A QPointer turns null when its widget is destroyed, so a new dialog at a reused address is
  // still answered.
  if (std::any_of(answered_.begin(), answered_.end(), [&](const QPointer<QWidget>& w) { return w == modal; })) return;
  // Noted before any button is pressed, as a click can run a nested event loop that calls check()
  // again.
  answered_.emplace_back(modal);

  Seen seen;
  seen.className = QString::fromLatin1(modal->metaObject()->className());
  seen.objectName = modal->objectName();
  seen.title = modal->windowTitle();
  seen.picture = modal->grab().toImage();
  seen.shownAfterMs = clock_.elapsed();
  const auto buttons = modal->findChildren<QAbstractButton*>();
  if (!qobject_cast<QFileDialog*>(modal) &&
      std::none_of(buttons.begin(), buttons.end(), [](QAbstractButton* b) { return b->isVisibleTo(b->window()); })) {
    QStringList texts;
    for (QLabel* label : modal->findChildren<QLabel*>()) texts << label->text();
    seen.text = texts.join(u'\n');
    notices_.push_back(seen);
    return;
  }
  // Notices are not in seen_, so they don't shift the script: with {Accept}, the first box gets
  // index 0 and Accept, the second index 1 and Reject.
  const std::size_t index = seen_.size();
  const Answer answer = index < answers_.size() ? answers_[index] : Answer::Reject;

  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    seen.text = box->text();
    seen.informativeText = box->informativeText();
    seen.icon = box->icon();
    seen.standardButtons = box->standardButtons();
    for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
    // Stored before the click, so a box opened from within it already gets the next index.
    seen_.push_back(seen);
    QAbstractButton* press =
        answer == Answer::Accept ? static_cast<QAbstractButton*>(box->defaultButton()) : box->escapeButton();
    // The button is null when the box has no default or escape button; the box is then closed
    // directly.
    if (press) {
      press->click();
    } else if (answer == Answer::Accept) {
      box->accept();
    } else {
      box->reject();
    }
    return;
  }
  if (auto* dialog = qobject_cast<QFileDialog*>(modal)) seen.selectedFiles = dialog->selectedFiles();
  seen_.push_back(seen);
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    if (answer == Answer::Accept) {
      dialog->accept();
    } else {
      dialog->reject();
    }
  } else {
    modal->close();
  }
}

}  // namespace quillbee::test
