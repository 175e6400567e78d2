#include "platform/Controls.h"

#include <QWidget>

#include "platform/PainterSurface.h"
#include "platform/Units.h"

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

void setFontSpec(QWidget* w, const QString& face, double points, bool bold) {
  w->setFont(toQFont(FontSpec{face, points, bold}));
}

QString indexedName(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

}  // namespace quillbee
