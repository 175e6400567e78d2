#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace quillbee::test {

// Input as the window system brings it: queued behind whatever the program is doing and
// handed out by the event loop in the order it came, unlike QTest's keys and clicks, which
// reach a widget at once. A wait that leaves the child's input for afterwards keeps these
// queued until it ends.
void queueKey(QWidget& window, Qt::Key key, const QString& text = QString(),
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A digit or a letter, typed.
void queueText(QWidget& window, const QString& text);
// A left click in the middle of `control`.
void queueClick(QWidget& control);
// The window manager's close button.
void queueClose(QWidget& window);
// Hands out everything queued so far, and then what the program posted meanwhile.
void deliverQueued();

}  // namespace quillbee::test
