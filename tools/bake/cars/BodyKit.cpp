/*
 * Reads the designs of body parts and draws a chosen one on a car. The constructor files each
 * design under the kinds it names. Draw picks one with Choose and goes through its statements in
 * order: `design` and `on` set the current mount, and the rest are drawn through it. A mount turns
 * design coordinates into car coordinates using the car's own measures, so one drawing fits
 * different cars.
 */
#include "bake/cars/BodyKit.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "bake/Files.h"
#include "bake/cars/Finishes.h"

namespace zv::bake::cars {
namespace {

// Maps a design's coordinates onto a car; the head of the kit file describes each one.
using Mount = std::function<Point(Point)>;

constexpr double kWhole = 100;
constexpr double kLowestBumper = 22, kTallestBumper = 42;  // Above the sill.
constexpr double kTailSweep = 70;                          // How far up the bumper the sweep reaches, of 100.
constexpr double kHoodFromNose = 22;
constexpr double kMirrorFromGlassTip = 17;

// Coordinates run from 0 at `origin` to 100 at `end`, and may go beyond. An `end` to the left of
// `origin` mirrors the drawing.
Mount Stretch(Point origin, Point end) {
    return [=](Point at) { return origin + (end - origin) * at / kWhole; };
}

Mount Offset(Point origin) {
    return [=](Point at) { return origin + at; };
}

// Here x is an angle in degrees and y the distance outside the arch. Zero degrees points away from
// the other axle, and 90 straight up. The mount holds a reference to `car`, which must outlive it.
Mount AroundArch(const CarProfile& car, int axle) {
    return [&car, axle](Point at) {
        const double angle = glm::radians(at.x);
        const Point direction((axle == 0 ? -1 : 1) * std::cos(angle), std::sin(angle));
        return car.Hub(axle) + direction * (car.ArchRadius() + at.y);
    };
}

Mount AlongTop(const CarProfile& car, double from, double to) {
    return [&car, from, to](Point at) {
        const double x = std::lerp(from, to, at.x / kWhole);
        return Point(x, car.outline.TopAt(x) + at.y);
    };
}

// The tail sweeps up toward its end, so the foot of the bumper is drawn in with it.
Mount UnderTail(const CarProfile& car) {
    return [&car, tail = car.outline.Extent().high.x](Point at) {
        // At y = 0 the end lies at the exhaust, at 35 halfway to the tail, and from 70 up at the
        // tail itself.
        const double end = std::lerp(car.exhaust.x, tail, std::clamp(at.y / kTailSweep, 0.0, 1.0));
        return Stretch({end, car.sill}, {car.axles[1] + car.ArchRadius(), car.sill + kTallestBumper})(at);
    };
}

double FrontBumperTop(const CarProfile& car) {
    // Stops 2 below the headlamp, within limits: a lamp 30 above the sill gives 28, one 50 above
    // gives 42.
    return std::clamp(car.Lamp("headlamp").low.y - 2, car.sill + kLowestBumper, car.sill + kTallestBumper);
}

Mount MountNamed(const CarProfile& car, const std::string& name, const Statement& user) {
    const Bounds extent = car.outline.Extent();
    const double arch = car.ArchRadius();
    const Point flank(car.axles[0] + arch, car.sill);
    const double flankEnd = car.axles[1] - arch;
    const double roof = car.open ? car.window.Extent().high.x : car.windscreen.high;
    if (name == "front-bumber") return Stretch({extent.low.x, car.sill}, {car.axles[0] - arch, FrontBumperTop(car)});
    if (name == "rear-bumber") return UnderTail(car);
    if (name == "front-fender") return AroundArch(car, 0);
    if (name == "rear-fender") return AroundArch(car, 1);
    // Ending 100 above the sill keeps heights at their drawn size, while widths stretch between
    // the arches.
    if (name == "skirt") return Stretch(flank, {flankEnd, car.sill + kWhole});
    if (name == "intake") return Stretch(flank, {flankEnd, car.tyreRadius + arch + 6});
    if (name == "hood") return AlongTop(car, std::min(kHoodFromNose, car.windscreen.low / 3), car.windscreen.low - 3);
    if (name == "roof") return AlongTop(car, roof, roof + kWhole);
    if (name == "mirror") return Offset(car.window.points.front() + Point(kMirrorFromGlassTip, 0));
    // Widths keep their drawn size; heights are multiplied by `wingHeight`.
    if (name == "spoiler") return Stretch(car.wing, car.wing + kWhole * Point(1, car.wingHeight));
    user.Fail(fmt::format("there is no mount \"{}\"", name));
}

// `keep` brings back the finished panels, `smooth` the bare paintwork without seams. A finish may
// reach past the body unless it is marked `flush`.
void DrawStatement(Canvas& canvas, const BodyPainter& body, const Statement& statement, const Mount& mount) {
    if (statement.keyword == "keep" || statement.keyword == "smooth") {
        const auto clip = body.ClipToBody(canvas);
        canvas.Fill(statement.Shape().Mapped(mount), statement.keyword == "keep" ? body.panels : body.paintwork.base);
    } else if (statement.keyword == "shadow") {
        const auto clip = body.ClipToBody(canvas);
        canvas.Fill(statement.Shape().Mapped(mount), Grey(0, 0.22));
    } else if (statement.Has("flush")) {
        const auto clip = body.ClipToBody(canvas);
        Finish::Of(statement).Draw(canvas, statement, mount);
    } else {
        Finish::Of(statement).Draw(canvas, statement, mount);
    }
}

}  // namespace

const std::vector<BodyKit::Kind>& BodyKit::Kinds() {
    // Draw mounts a design by its kind at first, so MountNamed must know each of these names.
    static const std::vector<Kind> kKinds = {
        {"spoiler", "Spoiler"},
        {"front-bumber", "FrontBumber"},
        {"rear-bumber", "BackBumber"},
        {"skirt", "Skirt"},
        {"hood", "Hood"},
        {"intake", "Intake"},
        {"front-fender", "FrontFender"},
        {"rear-fender", "BackFender"},
        {"mirror", "Mirror"},
    };
    return kKinds;
}

BodyKit::BodyKit(const fs::path& file) {
    std::vector<std::string> kinds;  // Those that the design being read is for.
    for (const Statement& statement : Statement::ReadAll(file)) {
        if (statement.keyword == "design") {
            kinds = {statement.Name(1)};
            kinds.insert(kinds.end(), statement.names.begin() + 2, statement.names.end());
            for (const std::string& kind : kinds) designs[kind].push_back({statement.Name(0)});
        }
        if (kinds.empty()) statement.Fail("comes before the first design");
        // The `design` line is stored as well, so that Draw meets it first and has a mount before
        // it draws.
        for (const std::string& kind : kinds) designs[kind].back().statements.push_back(statement);
    }
    for (const Kind& kind : Kinds()) {
        // Indexing creates an empty list for a kind that the file lacks, which then fails the
        // count.
        if (std::ssize(designs[kind.name]) >= kStyles) continue;
        throw std::runtime_error(
            fmt::format("{}: needs {} designs for {}", file.filename().string(), kStyles, kind.name));
    }
}

Canvas BodyKit::Draw(const BodyPainter& body, const std::string& kind, int style) const {
    Canvas canvas(body.stage);
    Mount mount;
    for (const Statement& statement : Choose(body.car, kind, style).statements) {
        if (statement.keyword == "design" || statement.keyword == "on") {
            mount = MountNamed(body.car, statement.keyword == "on" ? statement.Name() : kind, statement);
        } else {
            DrawStatement(canvas, body, statement, mount);
        }
    }
    // Comes last, to cut away whatever the parts drew over the wheel arches.
    for (const int axle : {0, 1}) canvas.Erase(body.car.Arch(axle));
    return canvas;
}

const BodyKit::Design& BodyKit::Choose(const CarProfile& car, const std::string& kind, int style) const {
    const std::vector<Design>& all = designs.at(kind);
    const auto stock = std::ranges::find(all, car.StockDesign(kind), &Design::name);
    if (stock == all.end()) throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, car.StockDesign(kind)));
    if (style == 0) return *stock;
    // Counts from the end, so style 3 is the last design, and steps back by one at or before the
    // stock design to leave that out. Of six designs with the stock one at index 4, styles 1 to 3
    // pick 2, 3 and 5. The constructor's minimum of kStyles designs keeps this inside the list.
    const auto other = all.end() - (kStyles - style);
    return other <= stock ? *(other - 1) : *other;
}

}  // namespace zv::bake::cars
