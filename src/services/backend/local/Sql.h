// A connection to one SQLite file. Values reach a statement only as bound parameters. One thread at a time.
#pragma once

#include <atomic>
#include <chrono>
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

    using Clock = std::chrono::steady_clock;

    // Makes the file and its folder. While another process holds the file, a statement waits for it up to 5 s, and
    // never past `giveUpAt` (ticks of `Clock`) when that is given.
    explicit Sql(const std::filesystem::path& file, const std::atomic<Clock::rep>* giveUpAt = nullptr);

    std::vector<Row> Run(const char* statement, const std::vector<Parameter>& parameters = {});
    // All of `work` or none of it, with other processes kept out meanwhile.
    void Transact(const std::function<void()>& work);

private:
    void Check(int status) const;
    static int KeepWaiting(void* self, int attempt);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    const std::atomic<Clock::rep>* giveUpAt;
    Clock::time_point waitBegan;
};

}  // namespace zv
