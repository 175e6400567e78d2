#pragma once

#include <QString>
#include <chrono>

namespace quillbee {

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
};

// Asks the print server (the one CUPS_SERVER or the client configuration names) which printer
// is the default and what state it is in. Gives up once the server has not answered within
// `budget`, all steps together. It waits on the network: call it off the user-interface thread.
DefaultPrinter lookUpDefaultPrinter(std::chrono::milliseconds budget);

// Whether the print server took the last job that this thread sent it. Qt's printing hands the
// page over as its painter ends, on the thread that painted, and does not look at the answer.
bool lastJobTaken();

}  // namespace quillbee
