#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

namespace quillbee {

// A queue's default paper and the part of it the printer can print on, in millimetres.
struct QueuePaper {
  double width = 0, height = 0;
  double left = 0, top = 0, right = 0, bottom = 0;  // the margins it cannot print on
};

// The default printer as the print server describes it.
struct DefaultPrinter {
  enum class Server {
    Absent,    // nothing takes the connection: no print server runs
    Silent,    // no answer came in time
    Answered,  // it answered; `name` is empty when it has no default printer
  };
  Server server = Server::Absent;
  QString name;
  bool acceptingJobs = false;
  bool paused = false;  // it takes jobs into its queue but does not print them
  // The printer that the user's environment or lpoptions asks for, where the server has none of
  // that name.
  QString missing;
  std::optional<QueuePaper> paper;  // the queue's default paper, where it says
};

// Asks the print server (the one CUPS_SERVER or the client configuration names) which printer
// is the default, what state it is in and what paper it prints on. Gives up once the server
// has not answered within `budget`, all steps together. It waits on the network: call it off
// the user-interface thread.
DefaultPrinter lookUpDefaultPrinter(std::chrono::milliseconds budget);

// What the printing thread and the wait for it share about one job: whether the wait has
// given up, and whether the page is already on its way to the printer.
class JobHandOver {
 public:
  // The wait gives up. True when the page may already be on its way and so may still print.
  bool giveUp() {
    const std::lock_guard lock(mutex_);
    givenUp_ = true;
    return sending_;
  }
  bool givenUp() const {
    const std::lock_guard lock(mutex_);
    return givenUp_;
  }
  // The printing thread is about to send the page: false, and nothing is sent, when the wait
  // has given up.
  bool beginSending() {
    const std::lock_guard lock(mutex_);
    sending_ = !givenUp_;
    return sending_;
  }

 private:
  mutable std::mutex mutex_;
  bool givenUp_ = false;
  bool sending_ = false;
};

enum class JobOutcome {
  Taken,     // the server took the whole page as a job
  Held,      // it took it, and holds it in the queue until someone releases it (job-hold-until)
  NotTaken,  // it turned the job away
  Silent,    // it did not answer in time
  GivenUp,   // the wait gave up before the page was sent; no job is left to print
  Failed,    // something else went wrong
};

// Hands a PDF file to the print server as a job on `printer`, as lp does: creates the job,
// sends the page unless the wait has given up meanwhile (`sending` is called as it begins), and
// finishes the job, then asks whether the queue holds it. A job made for a wait that gave up is
// cancelled. Waits at most `budget` for the job, and `pageBudget` for the page once it is on its
// way.
JobOutcome printPdf(const QString& printer, const QString& title, const QByteArray& pdf, JobHandOver& handOver,
                    std::chrono::milliseconds budget, std::chrono::milliseconds pageBudget,
                    const std::function<void()>& sending);

}  // namespace quillbee
