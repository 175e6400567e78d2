// The yardstick: a bare Qt Widgets window of the start-up window's size, built like the program.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare"));
  window.resize(469, 337);
  window.show();
  return QApplication::exec();
}
