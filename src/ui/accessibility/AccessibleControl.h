#pragma once

#include <QAccessibleWidget>
#include <functional>

namespace quillbee {

class AccessibleAnnouncement;

// A control as a screen reader knows it: its role (a group, an image, a piece of text, a
// separator, a window) and its name, which is the control's accessible name or, without one,
// what `fallbackName` gives (a frame's caption, a panel's text).
class AccessibleControl : public QAccessibleWidget {
 public:
  AccessibleControl(QWidget* control, QAccessible::Role role, std::function<QString()> fallbackName = {});

  // Says `text` to a screen reader as what `control` now shows, as a part of it that takes the
  // screen reader's focus (AccessibleAnnouncement) and replaces what it said before; `role` is
  // what that part is (a link of a text says "link" after it). Nothing happens for a control that
  // is not one of these.
  static void announce(QWidget* control, const QString& text, QAccessible::Role role = QAccessible::Paragraph);
  // Says where the caret of `text` (a text of `control`) is now, as a part of `control` that goes
  // on reading that text: the line there is said, and the keys go on reading from there as the
  // caret moves (readingMoved), without the text's name and role said again.
  static void announceReading(QWidget* control, QWidget* text, const QString& line);
  // Whether what `control` said last reads a text, and still holds the screen reader's focus.
  static bool reading(QWidget* control);
  // Tells the screen reader that the caret (and, with `selectionToo`, the selection) of the text
  // that `control`'s part reads has moved, as the text itself would tell it.
  static void readingMoved(QWidget* control, bool selectionToo = false);
  // What `control` said last; empty when it has said nothing since it was last cleared.
  static QString announced(QWidget* control);
  // What `control` said no longer shows: it goes from the screen reader's tree.
  static void clearAnnouncement(QWidget* control);

  // What a screen reader hears of `control` (a picture) after its name, when it comes to it or
  // asks where it is: all that it shows, or what the child can do there while it shows nothing.
  // Asked afresh each time.
  static void setDescription(QWidget* control, std::function<QString()> describe);

  // Leaves `control` out of the screen reader's tree: a part of a picture that the picture's
  // own words say already (a grid, the digits along it).
  static void hideFromScreenReaders(QWidget* control);

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  void replaceAnnouncement(const QString& text, QAccessible::Role role, QWidget* reads = nullptr);
  void dropAnnouncement();
  QAccessibleInterface* announcement() const;
  // What `control` said last, while it shows; nullptr where it has said nothing or is none of these.
  static AccessibleAnnouncement* announcementOf(QWidget* control);
  // The children a screen reader finds: the widget's own, but those hidden from it.
  QList<QAccessibleInterface*> shownChildren() const;

  std::function<QString()> fallbackName_;
  QAccessible::Id announcement_ = 0;  // 0: none
};

}  // namespace quillbee
