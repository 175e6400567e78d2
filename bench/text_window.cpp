// The text floor: a window of the start-up window's size that draws text, a line edit with the
// cursor steady, built like the program. Built twice: once alone, and once linked with
// QtPrintSupport (QUILLBEE_WITH_PRINT_SUPPORT) to show what loading that library costs.
#include <QApplication>
#include <QLineEdit>
#ifdef QUILLBEE_WITH_PRINT_SUPPORT
#include <QPrinterInfo>
#endif

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setCursorFlashTime(0);  // no blink: the window changes only when something is typed
  QLineEdit window;
  window.setWindowTitle(QStringLiteral("Text floor"));
  window.setText(QStringLiteral("Quillbee "));
  window.resize(469, 337);
  window.show();
#ifdef QUILLBEE_WITH_PRINT_SUPPORT
  // Never true: the library is loaded at start-up as the program loads it, and never used.
  if (argc > 99) return QPrinterInfo::defaultPrinterName().size();
#endif
  return QApplication::exec();
}
