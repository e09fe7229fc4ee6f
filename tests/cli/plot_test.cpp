// --plot: the chart of the action written as PNG or SVG, read back by Qt's
// own readers; no file when the action draws none.
#include <gtest/gtest.h>

#include <QImage>
#include <QSvgRenderer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli.h"
#include "temp_dir.h"

namespace velmora::cli {
namespace {

const char kTwoGroups[] = "甲组,乙组\n12.1,14.2\n13.5,15.0\n11.8,13.9\n12.9,15.6\n13.2,14.8\n,15.1\n";

struct PlotRun {
    int status;
    std::string out, err;
};

PlotRun run_cli(const std::vector<std::string>& args, const TempDir& dir) {
    std::ostringstream out, err;
    const int status = cli::run(args, out, err, dir.path());
    return {status, out.str(), err.str()};
}

std::string read_all(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(Plot, WritesPngAndSvgThatParse) {
    const TempDir dir;
    const auto grid = dir.write("t.csv", kTwoGroups);
    const auto png = dir.path() / "t.png";
    const auto svg = dir.path() / "T.SVG";
    const PlotRun a = run_cli({"jstjy", "--sub", "2", "--grid", grid.string(), "--select", "1,2", "--text",
                           "--plot", png.string()}, dir);
    EXPECT_EQ(a.status, 0) << a.err;
    EXPECT_NE(a.out.find("独立样本t检验"), std::string::npos);
    const QImage image(QString::fromStdString(png.string()), "PNG");
    ASSERT_FALSE(image.isNull());
    // The box plot and each group's normal Q–Q plot, two panels to a row.
    EXPECT_EQ(image.size(), QSize(1280, 960));
    // Boxes, axes and labels, not a blank ground.
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inked, 5000);

    const PlotRun b = run_cli({"jstjy", "--sub=2", "--grid", grid.string(), "--select", "1,2", "--plot=" + svg.string()}, dir);
    EXPECT_EQ(b.status, 0) << b.err;
    QSvgRenderer renderer(QString::fromStdString(svg.string()));
    EXPECT_TRUE(renderer.isValid());
    const std::string text = read_all(svg);
    for (const char* label : {"箱式图", "甲组", "乙组", "观察值", "均数"})
        EXPECT_NE(text.find(label), std::string::npos) << label;
}

TEST(Plot, NoChartNoFile) {
    const TempDir dir;
    const auto grid = dir.write("t.csv", kTwoGroups);
    const auto png = dir.path() / "none.png";
    // One column for a two-sample test: a message and so no chart.
    const PlotRun message = run_cli({"jstjy", "--sub", "2", "--grid", grid.string(), "--select", "1", "--plot", png.string()}, dir);
    EXPECT_EQ(message.status, 2);
    EXPECT_NE(message.err.find("请选择两个计算列"), std::string::npos);
    EXPECT_NE(message.err.find("not written"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(png));

    const PlotRun suffix = run_cli({"jstjy", "--grid", grid.string(), "--plot", (dir.path() / "t.jpg").string()}, dir);
    EXPECT_EQ(suffix.status, 2);
    EXPECT_NE(suffix.err.find(".png or .svg"), std::string::npos);

    const PlotRun folder = run_cli({"jstjy", "--sub", "2", "--grid", grid.string(), "--select", "1,2", "--plot",
                                (dir.path() / "missing" / "t.png").string()}, dir);
    EXPECT_EQ(folder.status, 2);
    EXPECT_NE(folder.err.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace velmora::cli
