// A connection to one SQLite file. Values reach a statement only as bound parameters. One thread at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace zv {

// Everything throws on failure.
class Sql {
public:
    using Parameter = std::variant<std::string, double, std::int64_t>;
    using Row = std::vector<std::string>;

    explicit Sql(const std::filesystem::path& file);  // Makes the file and its folder.

    std::vector<Row> Run(const char* statement, const std::vector<Parameter>& parameters = {});
    // All of `work` or none of it, with other processes kept out meanwhile.
    void Transact(const std::function<void()>& work);

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace zv
