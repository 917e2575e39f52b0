#pragma once
// The publishing key where the desktop keeps its secrets (the Secret Service of GNOME Keyring
// or KWallet, through libsecret) when the session has one, else in a file only the user can
// read. Part of the board's piece: the desk opens libsecret only once it publishes.
#include <string>

namespace tressil {

// The key kept for the data folder of `keyFile`: the secret store's, else the file's; "" with
// the reason in `error` when there is none (never the key itself in the reason).
std::string ReadPublishKey(const std::string& keyFile, std::string* error);

// Keeps `key` in the secret store, then removes the file a desk without one used; without a
// secret store, in the file. `inKeyring` says which. Returns the reason it could not be kept.
std::string StorePublishKey(const std::string& keyFile, const std::string& key, bool* inKeyring);

}  // namespace tressil
