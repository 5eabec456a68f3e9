/*
 * Runs a callback in a forked child that has its own mount namespace, with a fresh tmpfs mounted
 * over dossier. The child writes the callback's text through a pipe. The parent reads it until
 * end-of-file, waits for the child, and turns the lone "\x01" marker into nullopt when no mount
 * could be made.
 */
#include "support/disque_a_part.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

std::optional<std::string> SurUnDisqueAPart(const std::string& dossier, const std::function<std::string()>& corps) {
  int tube[2];
  if (::pipe(tube) != 0) return std::nullopt;
  const pid_t enfant = ::fork();
  if (enfant < 0) return std::nullopt;
  if (enfant == 0) {
    ::close(tube[0]);
    std::string reponse = "\x01";  // no disk of its own
    const uid_t uid = ::getuid();
    // A plain unshare succeeds only for a privileged caller; otherwise a user namespace is tried,
    // in which the caller's uid is mapped to root.
    bool separe = ::unshare(CLONE_NEWNS) == 0;
    if (!separe && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
      // Root in a namespace of our own, which may mount a memory disk.
      std::ofstream("/proc/self/setgroups") << "deny";
      std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
      separe = true;
    }
    // Making / recursively private keeps the tmpfs mount from propagating out of the child's
    // namespace.
    if (separe && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        ::mount("tmpfs", dossier.c_str(), "tmpfs", 0, "size=64k") == 0)
      reponse = corps();
    std::size_t ecrits = 0;
    // Loops over partial writes until the whole answer is sent.
    while (ecrits < reponse.size()) {
      const ssize_t n = ::write(tube[1], reponse.data() + ecrits, reponse.size() - ecrits);
      if (n <= 0) break;
      ecrits += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(tube[1]);
  std::string reponse;
  char tampon[4096];
  ssize_t n;
  while ((n = ::read(tube[0], tampon, sizeof tampon)) > 0) reponse.append(tampon, static_cast<std::size_t>(n));
  ::close(tube[0]);
  int etat = 0;
  ::waitpid(enfant, &etat, 0);
  if (reponse == "\x01") return std::nullopt;
  return reponse;
}
