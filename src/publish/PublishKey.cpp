/*
 * Checks a board address and a publishing key, and reads or writes the key's file. The address
 * check needs an http or https scheme, a host right after it and no space or control character.
 * The key check allows only printable ASCII without a double quote or backslash. Reading takes the
 * file's first line, trims trailing carriage returns and spaces, and runs the key check; writing
 * runs the same check, then writes a temporary file and renames it over the target.
 */
#include "publish/ServerPublisher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

// The address and key checks and the key's file, without libcurl: the options page of the
// desk uses them before the board's piece is opened.
namespace tressil {

std::string CServerPublisher::CheckUrl(const std::string& url) {
  const bool http = url.rfind("http://", 0) == 0;
  const bool https = url.rfind("https://", 0) == 0;
  if (!http && !https) return "l'adresse doit commencer par https:// ou http://";
  const std::size_t host = http ? 7 : 8;
  if (url.size() <= host || url[host] == '/') return "adresse sans nom de serveur";
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= ' ') return "adresse avec un espace ou un caract\xC3\xA8re de contr\xC3\xB4le";
  return {};
}

std::string CheckKey(const std::string& key) {
  if (key.empty()) return "cl\xC3\xA9 vide";
  for (const char c : key) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= ' ' || u >= 0x7F || c == '"' || c == '\\')
      return "la cl\xC3\xA9 ne prend que des lettres, chiffres et signes sans espace ni guillemet";
  }
  return {};
}

std::string ReadKeyFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  std::string key;
  if (!in || !std::getline(in, key)) {
    *error = path + " : fichier de cl\xC3\xA9 illisible";
    return {};
  }
  while (!key.empty() && (key.back() == '\r' || key.back() == ' ')) key.pop_back();
  if (const std::string why = CheckKey(key); !why.empty()) {
    *error = path + " : " + why;
    return {};
  }
  error->clear();
  return key;
}

std::string WriteKeyFile(const std::string& path, const std::string& key) {
  if (const std::string why = CheckKey(key); !why.empty()) return why;
  const std::string temp = path + ".new";
  // The 0600 mode only applies when the file is created; the fchmod that follows also narrows a
  // leftover .new file.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return temp + " : " + std::strerror(errno);
  const std::string line = key + "\n";
  const bool written = ::fchmod(fd, 0600) == 0 &&
                       ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) &&
                       ::fsync(fd) == 0;
  // errno is saved before close can change it; when the write succeeded, rename's own errno is
  // reported instead.
  const int saved = errno;
  ::close(fd);
  if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string why = std::strerror(written ? errno : saved);
    ::unlink(temp.c_str());
    return path + " : " + why;
  }
  return {};
}

}  // namespace tressil
