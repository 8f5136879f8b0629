#pragma once
// vormel-port-holder as a child process: holds a port open from the moment the constructor
// returns until the object goes.

#include <string>
#include <sys/types.h>

namespace vormel::test {

class TPortHolderProcess {
  public:
    // Throws std::runtime_error with the holder's message when it cannot open the port
    // within 5 s.
    explicit TPortHolderProcess(const std::string& device);
    ~TPortHolderProcess(); // lets go of the port and waits for the holder to end
    TPortHolderProcess(const TPortHolderProcess&) = delete;
    TPortHolderProcess& operator=(const TPortHolderProcess&) = delete;

    pid_t Pid() const { return Pid_; }

  private:
    void Finish();

    pid_t Pid_ = -1;
    int Input_ = -1; // the holder's standard input; closing it releases the port
};

} // namespace vormel::test
