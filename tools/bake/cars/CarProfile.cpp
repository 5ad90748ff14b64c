/*
 * Reads a .car file and its bases into one CarProfile. Sources orders the files from the outermost
 * base to the model itself, and Load goes through them in that order, so later settings replace
 * earlier ones while details pile up. ApplySettings then turns the statements into measurements
 * and shapes. The outline has to come before the closed cars' window, the wing and the siren,
 * which are fitted to it.
 */
#include "bake/cars/CarProfile.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "bake/Files.h"

namespace zv::bake::cars {
namespace {

constexpr double kArchGap = 3.2;
constexpr double kRoofRail = 6;     // The metal left between the side glass and the outline.
constexpr double kScreenWrap = 8;   // How much more is left beside the foot of the front and rear glass.
constexpr double kWrapRunOut = 25;  // How far along the roof that extra fades out.
constexpr double kWindowStep = 0.5;
constexpr double kExhaustInset = 9;
constexpr double kLightBarHeight = 5;

// These are said once, so a variant replaces its base's. Every other statement adds a detail.
const std::set<std::string> kSettings = {"outline", "shoulder", "window", "windscreen", "backlight", "doors",
                                         "axles",   "wheels",   "sill",   "flare",      "wing",      "electric",
                                         "frame",   "paint",    "siren",  "open",       "distant"};

// The highest the side glass may reach at x.
double WindowCeiling(const CarProfile& car, double x) {
    // Gives 1 at the foot of the glass and beyond it, falling to 0 at the end, whichever way x
    // runs. For a windscreen from 120 to 180 the end is 205, so x = 162.5 gives 0.5 and adds 4 to
    // the margin.
    const auto nearness = [x](double foot, double end) { return std::clamp((end - x) / (end - foot), 0.0, 1.0); };
    double margin = kRoofRail + kScreenWrap * nearness(car.windscreen.low, car.windscreen.high + kWrapRunOut);
    if (car.backlight) margin += kScreenWrap * nearness(car.backlight->high, car.backlight->low - kWrapRunOut);
    double ceiling = car.outline.TopAt(x) - margin;
    // Keeps the margin in every direction and not just straight down, as if a disc of that radius
    // rolled along under the roof. Below a 45 degree slope a margin of 10 lowers the ceiling by
    // about 14.1. Steps of 1/8 are exact in binary, so the loop ends on 1 itself and the root
    // never gets a negative number.
    for (double along = -1; along <= 1; along += 1.0 / 8) {
        ceiling = std::min(ceiling, car.outline.TopAt(x + along * margin) - margin * std::sqrt(1 - along * along));
    }
    return ceiling;
}

// The statement gives the lower and the rear edge; the rest follows the roof.
Curve FitWindow(const CarProfile& car, Statement statement) {
    const Curve edge = statement.Line();
    // Squares off the missing upper front corner: an edge from (150, 95) to (330, 135) gets (150,
    // 135). The ceiling below then cuts the shape down to the roof.
    statement.corners.push_back({{edge.points.front().x, edge.points.back().y}});
    const Curve drawn = statement.Shape();
    const Bounds bounds = drawn.Extent();
    std::vector<Point> lower, upper;
    for (double x = bounds.low.x; x < bounds.high.x; x += kWindowStep) {
        const std::optional<Span> span = drawn.SpanAtX(x);
        const double top = span ? std::min(span->high, WindowCeiling(car, x)) : 0;
        // Drops the columns where the roof leaves no height for glass, which is how the window
        // finds its front and rear ends.
        if (!span || top <= span->low) continue;
        lower.emplace_back(x, span->low);
        upper.emplace_back(x, top);
    }
    if (lower.size() < 2) statement.Fail("lies outside the cabin");
    // Runs front to back along the bottom and back to front along the top, so the points go round
    // the window once.
    lower.insert(lower.end(), upper.rbegin(), upper.rend());
    return {lower};
}

Curve CloseOutline(const CarProfile& car, Statement statement) {
    // The rear corner comes first because the outline runs from the nose over the roof to the
    // tail, and returns along the sill.
    statement.corners.push_back({{car.axles[1] + car.tyreRadius, car.sill}});
    statement.corners.push_back({{car.axles[0] - car.tyreRadius, car.sill}});
    return statement.Shape();
}

void ApplySettings(CarProfile& car, const std::map<std::string, Statement>& settings, const fs::path& file) {
    const auto required = [&](const std::string& keyword) -> const Statement& {
        if (settings.contains(keyword)) return settings.at(keyword);
        throw std::runtime_error(fmt::format("{}: has no \"{}\" line", file.filename().string(), keyword));
    };
    const auto span = [&](const std::string& keyword) {
        return Span{required(keyword).Number(0), required(keyword).Number(1)};
    };
    car.axles = {span("axles").low, span("axles").high};
    car.tyreRadius = required("wheels").Number(0);
    car.rimRadius = required("wheels").Number(1);
    car.rim = static_cast<int>(required("wheels").Number(2));
    car.sill = required("sill").Number();
    car.flare = required("flare").Number();
    car.outline = CloseOutline(car, required("outline"));
    car.shoulder = required("shoulder").Line();
    car.windscreen = span("windscreen");
    if (settings.contains("backlight")) car.backlight = span("backlight");
    car.open = settings.contains("open");
    // FitWindow reads the outline, the windscreen and the backlight, so all three must be set by
    // now.
    car.window = car.open ? required("window").Line() : FitWindow(car, required("window"));
    car.doors = required("doors").numbers;
    car.paint = required("paint").colour.value_or(Grey(1));
    car.distant = settings.contains("distant");
    car.electric = settings.contains("electric");
    car.chromeFrame = settings.contains("frame") && required("frame").Name() == "chrome";

    const auto onTop = [&](double x) { return Point(x, car.outline.TopAt(x)); };
    car.wing = onTop(required("wing").Number());
    if (required("wing").numbers.size() > 1) car.wingHeight = required("wing").Number(1);
    car.siren = onTop(settings.contains("siren") ? required("siren").Number() : car.window.Extent().Centre().x);
    car.siren.y += kLightBarHeight;
    // These are the corners as written, so the last is the tail. CloseOutline added the sill
    // corners to its own copy.
    const Point tail = required("outline").corners.back().at;
    car.exhaust = {std::min(tail.x + kExhaustInset, car.outline.Extent().high.x), tail.y + 1};
}

}  // namespace

std::vector<fs::path> CarProfile::Sources(const fs::path& file) {
    std::vector<fs::path> sources = {file};
    while (true) {
        const std::vector<Statement> statements = Statement::ReadAll(sources.front());
        const auto base = std::ranges::find(statements, "base", &Statement::keyword);
        if (base == statements.end()) return sources;
        const fs::path next = file.parent_path() / (base->Name() + ".car");
        if (!fs::exists(next)) base->Fail("there is no such model");
        // Without this check, two models that name each other would keep the loop going for ever.
        if (std::ranges::count(sources, next) > 0) base->Fail("the models are based on each other");
        sources.insert(sources.begin(), next);
    }
}

CarProfile CarProfile::Load(const fs::path& file) {
    CarProfile car;
    std::map<std::string, Statement> settings;
    for (const fs::path& source : Sources(file)) {
        for (const Statement& statement : Statement::ReadAll(source)) {
            if (kSettings.contains(statement.keyword)) {
                settings[statement.keyword] = statement;
            } else if (statement.keyword == "stock") {
                // This also wipes what the bases and earlier lines chose, so "all" has to stand
                // before the kinds that differ from it.
                if (statement.Name(0) == "all") car.stockDesigns.clear();
                car.stockDesigns[statement.Name(0)] = statement.Name(1);
            } else if (statement.keyword != "base") {
                car.details.push_back(statement);
            }
        }
    }
    ApplySettings(car, settings, file);
    return car;
}

double CarProfile::ArchRadius() const {
    return tyreRadius + kArchGap;
}

std::vector<Statement> CarProfile::Details(std::string_view keyword) const {
    std::vector<Statement> found;
    std::ranges::copy_if(details, std::back_inserter(found),
                         [&](const auto& detail) { return detail.keyword == keyword; });
    return found;
}

Bounds CarProfile::Lamp(std::string_view keyword) const {
    // Details start with those of the outermost base, so a base's lamp is found before one that a
    // variant adds.
    const auto lamp = std::ranges::find(details, keyword, &Statement::keyword);
    if (lamp == details.end()) throw std::runtime_error(fmt::format("the model has no \"{}\" line", keyword));
    return lamp->Shape().Extent();
}

std::string CarProfile::StockDesign(const std::string& kind) const {
    if (stockDesigns.contains(kind)) return stockDesigns.at(kind);
    return stockDesigns.contains("all") ? stockDesigns.at("all") : "plain";
}

}  // namespace zv::bake::cars
