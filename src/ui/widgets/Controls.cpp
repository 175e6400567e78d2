#include "ui/widgets/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "core/base/Units.h"
#include "core/drawing/Contrast.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PainterSurface.h"

namespace quillbee {

namespace {

// Every role of the desktop's palette, so that none is inherited from the container.
void takePlatformColours(QWidget* w) {
  const QPalette platform = QApplication::palette();
  QPalette pal;
  for (int g = 0; g < QPalette::NColorGroups; ++g) {
    const auto group = static_cast<QPalette::ColorGroup>(g);
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto role = static_cast<QPalette::ColorRole>(r);
      pal.setBrush(group, role, platform.brush(group, role));
    }
  }
  w->setPalette(pal);
}

// Keeps the controls in the desktop's colours in step with the desktop. Qt tells the application
// of every change of its palette, but not a control that has a palette of its own.
class PlatformColours : public QObject {
 public:
  static void follow(QWidget* control) {
    static QPointer<PlatformColours> one;
    if (!one) one = new PlatformColours;
    std::erase_if(one->controls_, [](const QPointer<QWidget>& c) { return c.isNull(); });
    if (std::find(one->controls_.begin(), one->controls_.end(), control) == one->controls_.end())
      one->controls_.emplace_back(control);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
      for (const QPointer<QWidget>& c : controls_)
        if (c) takePlatformColours(c);
    }
    return false;
  }

 private:
  PlatformColours() : QObject(qApp) { qApp->installEventFilter(this); }  // lives as long as the application
  std::vector<QPointer<QWidget>> controls_;
};

// A place measured from the container's left turned into one measured from its right, or back,
// where the container is laid out from right to left.
QRect mirroredInContainer(const QWidget* w, const QRect& place) {
  const QWidget* container = w->parentWidget();
  if (!container || w->isWindow() || !container->isRightToLeft()) return place;
  return QRect(container->width() - place.x() - place.width(), place.y(), place.width(), place.height());
}

}  // namespace

void placeTwips(QWidget* w, int left, int top, int width, int height) {
  placePixels(w, QRect(tw(left), tw(top), tw(width), tw(height)));
}

void placePixels(QWidget* w, const QRect& place) { w->setGeometry(mirroredInContainer(w, place)); }

QRect placeOf(const QWidget* w) { return mirroredInContainer(w, w->geometry()); }

void setColours(QWidget* w, Rgb text, Rgb background) {
  QPalette pal = w->palette();
  for (auto role : {QPalette::WindowText, QPalette::ButtonText}) pal.setColor(role, toQColor(text));
  for (auto role : {QPalette::Window, QPalette::Button}) pal.setColor(role, toQColor(background));
  // Disabled, the caption is dimmed towards its face, and still reads on it.
  for (auto role : {QPalette::WindowText, QPalette::ButtonText})
    pal.setColor(QPalette::Disabled, role, toQColor(dimmedText(text, background)));
  // An option button's or check box's indicator keeps a white face with a black mark, whatever
  // the desktop's colours.
  if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
  }
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

void usePlatformColours(QWidget* w) {
  takePlatformColours(w);
  PlatformColours::follow(w);
}

void setFontSpec(QWidget* w, const QString& face, double points, bool bold) {
  w->setFont(toQFont(FontSpec{face, points, bold}));
}

Label* label(QWidget* parent, const QString& name, int left, int top, int width, int height, const QString& caption,
             Rgb text, Rgb back, const QString& face, double points, bool bold, Qt::Alignment across, bool border) {
  auto* lb = new Label(parent);
  lb->setObjectName(name);
  placeTwips(lb, left, top, width, height);
  lb->setCaption(caption);
  setColours(lb, text, back);
  setFontSpec(lb, face, points, bold);
  // A caption set from the left is set from the right where the label stands mirrored, whatever
  // its text: a number too (Qt sets a label's text by the direction of its letters).
  if (parent && parent->isRightToLeft() && (across & (Qt::AlignLeft | Qt::AlignRight)))
    across = ((across & Qt::AlignLeft) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
  lb->setAlignment(across | Qt::AlignTop);
  lb->setSingleBorder(border);
  return lb;
}

QString indexedName(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

}  // namespace quillbee
