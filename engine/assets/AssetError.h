#pragma once
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

using Json = nlohmann::json;

// A malformed asset: names the file and the JSON path inside it ("/children/2/components/0").
class AssetError : public std::runtime_error {
  public:
    AssetError(const std::string& file, const std::string& jsonPath, const std::string& what)
        : std::runtime_error(file + ": " + (jsonPath.empty() ? "/" : jsonPath) + ": " + what),
          file_(file),
          path_(jsonPath) {}
    const std::string& file() const { return file_; }
    const std::string& jsonPath() const { return path_; }

  private:
    std::string file_, path_;
};

}  // namespace eng
