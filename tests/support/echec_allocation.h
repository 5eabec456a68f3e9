// Makes memory run out on purpose: while a TEchecAllocation lives, every
// request of at least `octets` bytes to the global operator new fails with
// std::bad_alloc, as it would on a machine without that memory. The
// readers' handling of a lack of memory is tested through it.
#pragma once

#include <cstddef>

class TEchecAllocation {
 public:
  explicit TEchecAllocation(std::size_t octets);
  ~TEchecAllocation();
  TEchecAllocation(const TEchecAllocation&) = delete;
  TEchecAllocation& operator=(const TEchecAllocation&) = delete;

  // How many requests failed so far.
  static std::size_t NbEchecs();
};
