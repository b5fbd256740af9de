#include "bench/peak_memory.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace placardo::bench {

// Writing 5 to clear_refs resets the high-water mark (Linux 4.0 on); where that is refused the
// figure is the program's peak so far, which can only be higher.
PeakMemory::PeakMemory() {
    const int fd = ::open("/proc/self/clear_refs", O_WRONLY);
    if (fd < 0) return;
    [[maybe_unused]] const ssize_t written = ::write(fd, "5", 1);
    ::close(fd);
}

double PeakMemory::Megabytes() const {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void PeakMemory::Report(benchmark::State& state) const { state.counters["peak_MB"] = Megabytes(); }

}  // namespace placardo::bench
