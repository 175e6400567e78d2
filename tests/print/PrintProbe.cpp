// The program's windows as a parent uses them: in Practice mode, press the worksheet button,
// confirm, answer the boxes that follow, and end. Prints to whatever default printer
// CUPS_SERVER leads to.
//
//   print_probe [accept|reject]... [--save PATH] [--limit MS] [--stop-at found|sending PID]
//
// The words answer the boxes after the confirmation, in turn (a box beyond them is rejected);
// --save makes "Save as PDF..." save to PATH; --limit gives printing MS milliseconds in place of
// its own limit; --stop-at stops the process PID (the print server) with SIGSTOP as soon as the
// default printer is known, before any job is made (found), or as the job's page begins to go
// to the server (sending), and once the boxes are answered
// wakes it with SIGCONT and stays four seconds more, so that a print it gave up on could still
// go on meanwhile. Every box and notice that came up is written on
// standard output, one a line:
//   box<TAB>objectName<TAB>ms after the click<TAB>text<TAB>informative text
//   notice<TAB>objectName<TAB>ms after the click<TAB>text
// with line breaks in the texts written as "\n". Ends with 0, or 3 when the confirmation box
// did not come up first, or 4 when the busy pointer is still up once the boxes are gone.
#include <signal.h>

#include <QApplication>
#include <QTextStream>
#include <QtTest/QTest>
#include <vector>

#include "print/ModalAnswerer.h"
#include "support/Headless.h"
#include "support/Windows.h"
#include "ui/desktop/Startup.h"
#include "ui/desktop/WorksheetPrinter.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/BuiltPictures.h"
#include "ui/widgets/ThreeDButton.h"

namespace {

QString oneLine(QString text) { return text.replace(u'\n', QStringLiteral("\\n")); }

}  // namespace

int main(int argc, char** argv) {
  quillbee::test::useHeadlessDefaults();
  QApplication app(argc, argv);
  quillbee::prepareProgram();
  quillbee::setPicturesFolder(QStringLiteral(QUILLBEE_STAGE_DIR));
  quillbee::test::useEnglishUnlessAsked();

  using quillbee::test::ModalAnswerer;
  std::vector<ModalAnswerer::Answer> answers{ModalAnswerer::Answer::Accept};
  QString savePath;
  pid_t server = 0;  // the print server to stop after the lookup
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("--save") && i + 1 < arguments.size()) {
      savePath = arguments[++i];
    } else if (arguments[i] == QLatin1String("--limit") && i + 1 < arguments.size()) {
      quillbee::setWorksheetPrintLimit(std::chrono::milliseconds(arguments[++i].toInt()));
    } else if (arguments[i] == QLatin1String("--stop-at") && i + 2 < arguments.size()) {
      const auto at = arguments[++i] == QLatin1String("sending") ? quillbee::PrintStep::SendingPage
                                                                 : quillbee::PrintStep::PrinterFound;
      server = arguments[++i].toInt();
      quillbee::setWorksheetPrintSteps([server, at](quillbee::PrintStep step) {
        if (step == at) ::kill(server, SIGSTOP);
      });
    } else {
      answers.push_back(arguments[i] == QLatin1String("accept") ? ModalAnswerer::Answer::Accept
                                                                : ModalAnswerer::Answer::Reject);
    }
  }
  if (!savePath.isEmpty()) {
    quillbee::setWorksheetSaveAsker([savePath](QWidget*, const QString&) { return savePath; });
  }

  int code = 0;
  {
    quillbee::test::ProgramWindows windows(QByteArray("1\r\n3,1\r\n0,0,1,0,-1\r\n0,4,1000\r\n"));
    frmTable& w = windows.main();
    ModalAnswerer answerer(answers);
    QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
    QTextStream out(stdout);
    const auto& seen = answerer.seen();
    if (seen.empty() || seen[0].objectName != QStringLiteral("confirmWorksheet")) code = 3;
    for (const auto& box : seen) {
      out << "box\t" << box.objectName << '\t' << box.shownAfterMs << '\t' << oneLine(box.text) << '\t'
          << oneLine(box.informativeText) << '\n';
    }
    for (const auto& notice : answerer.notices()) {
      out << "notice\t" << notice.objectName << '\t' << notice.shownAfterMs << '\t' << oneLine(notice.text) << '\n';
    }
    if (code == 0 && QGuiApplication::overrideCursor()) code = 4;
    out.flush();
    if (server > 0) {
      constexpr int kLingerMs = 4000;
      ::kill(server, SIGCONT);
      QTest::qWait(kLingerMs);
    }
  }
  return code;
}
