// A disk of a test's own, which it may remount read-only or fill up: the
// one honest way to refuse a write to a process that runs as root.
#pragma once

#include <functional>
#include <optional>
#include <string>

// Runs `corps` in a child process that has a mount namespace of its own,
// in which `dossier` is a fresh 64 KiB memory disk. Its answer comes back
// through a pipe; nullopt when the system does not let the test make a
// mount (a container without the right to).
std::optional<std::string> SurUnDisqueAPart(const std::string& dossier, const std::function<std::string()>& corps);
