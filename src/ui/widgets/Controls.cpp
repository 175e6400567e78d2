#include "ui/widgets/Controls.h"

#include <QApplication>
#include <QWidget>

#include "core/base/Units.h"
#include "ui/widgets/PainterSurface.h"

namespace quillbee {

void placeTwips(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(tw(left), tw(top), tw(width), tw(height));
}

void setColours(QWidget* w, Rgb text, Rgb background) {
  QPalette pal = w->palette();
  for (auto role : {QPalette::WindowText, QPalette::ButtonText}) pal.setColor(role, toQColor(text));
  for (auto role : {QPalette::Window, QPalette::Button}) pal.setColor(role, toQColor(background));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

void usePlatformColours(QWidget* w) {
  // Every role is set, so that none is inherited from the container.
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

void setFontSpec(QWidget* w, const QString& face, double points, bool bold) {
  w->setFont(toQFont(FontSpec{face, points, bold}));
}

QString indexedName(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

}  // namespace quillbee
