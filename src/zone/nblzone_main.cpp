// Entry point of nblzone: the tools' frame around the zone, a chart's
// temporary file removed on a deadly signal.
#include "charts/chart_file.h"
#include "console/tool_frame.h"
#include "zone/zone.h"

int main(int argc, char** argv) {
  nbl::charts::remove_temporary_chart_on_signals();
  return nbl::run_tool("nblzone", argc, argv,
                       [](const std::vector<std::string>& args, nbl::OutputSink& out,
                          std::ostream& err) { return nbl::zone::run_zone(args, out, err); });
}
