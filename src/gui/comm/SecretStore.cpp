#include "comm/SecretStore.h"

#include <libsecret/secret.h>
#include <unistd.h>

#include <QFileInfo>
#include <QString>
#include <cerrno>
#include <cstring>

#include "platform/SessionBus.h"
#include "publish/ServerPublisher.h"

namespace tressil {

namespace {

constexpr const char* kUsage = "publication-tableau";

// One key per data folder, so two desks of one user (or a test's) never share it.
const SecretSchema* Schema() {
  static const SecretSchema schema = {
      "org.tressil.Publication",
      SECRET_SCHEMA_NONE,
      {{"usage", SECRET_SCHEMA_ATTRIBUTE_STRING},
       {"dossier", SECRET_SCHEMA_ATTRIBUTE_STRING},
       {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &schema;
}

std::string Folder(const std::string& keyFile) {
  return QFileInfo(QString::fromStdString(keyFile)).absolutePath().toStdString();
}

}  // namespace

std::string ReadPublishKey(const std::string& keyFile, std::string* error) {
  // Without a session bus GDBus would try to launch one; a desk without it has no store.
  if (HasSessionBus()) {
    GError* failure = nullptr;
    const std::string folder = Folder(keyFile);
    gchar* secret = secret_password_lookup_sync(Schema(), nullptr, &failure, "usage", kUsage,
                                                "dossier", folder.c_str(), nullptr);
    if (failure) g_error_free(failure);  // no store answering: the file, as without one
    if (secret) {
      std::string key = secret;
      secret_password_free(secret);
      if (const std::string why = CheckKey(key); !why.empty()) {
        *error = "trousseau du bureau : " + why;
        return {};
      }
      error->clear();
      return key;
    }
  }
  std::string key = ReadKeyFile(keyFile, error);
  // A key a desk kept in the file before it had a store moves into the store.
  if (!key.empty() && HasSessionBus()) {
    bool inKeyring = false;
    StorePublishKey(keyFile, key, &inKeyring);
  }
  return key;
}

std::string StorePublishKey(const std::string& keyFile, const std::string& key, bool* inKeyring) {
  *inKeyring = false;
  if (const std::string why = CheckKey(key); !why.empty()) return why;
  if (HasSessionBus()) {
    GError* failure = nullptr;
    const std::string folder = Folder(keyFile);
    const bool stored = secret_password_store_sync(
        Schema(), SECRET_COLLECTION_DEFAULT, "Tressil : cl\xC3\xA9 de publication du tableau",
        key.c_str(), nullptr, &failure, "usage", kUsage, "dossier", folder.c_str(), nullptr);
    if (failure) g_error_free(failure);
    if (stored) {
      *inKeyring = true;
      // The copy in the clear a desk without a store left goes.
      if (::unlink(keyFile.c_str()) != 0 && errno != ENOENT)
        return keyFile + " : " + std::strerror(errno);
      return {};
    }
  }
  return WriteKeyFile(keyFile, key);
}

}  // namespace tressil
