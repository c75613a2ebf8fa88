#include "cli/app.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/calculators.h"
#include "cli/convert.h"
#include "cli/records.h"
#include "cli/table.h"
#include "core/common/errors.h"
#include "core/common/inifile.h"
#include "core/common/numtext.h"
#include "core/powerfactor/bulk_defaults.h"

namespace morvid::cli {

namespace {

// The settings file the program uses: $XDG_CONFIG_HOME/morvid/MORVID.INI,
// else ~/.config/morvid/MORVID.INI.
std::string default_settings_path() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && *config != '\0') return std::string(config) + "/morvid/MORVID.INI";
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : ".") + "/.config/morvid/MORVID.INI";
}

Format format_of(const std::string& name) {
  if (name == "csv") return Format::Csv;
  if (name == "json") return Format::Json;
  return Format::Text;
}

// What the leaf command to run does once the command line is parsed.
using Action = std::function<int()>;

struct Context {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  Action action;
  std::vector<std::unique_ptr<std::string>> strings;  // option storage
  std::string format = "text";

  std::string& text(std::string initial = "") {
    strings.push_back(std::make_unique<std::string>(std::move(initial)));
    return *strings.back();
  }
};

void add_format(CLI::App& cmd, Context& ctx) {
  cmd.add_option("--format", ctx.format, "Output: text (aligned, for people), csv (header row) or json")
      ->type_name("FORMAT")
      ->check(CLI::IsMember({"text", "csv", "json"}))
      ->capture_default_str();
}

std::string option_help(const Param& p) {
  std::string h = p.help;
  if (!p.unit.empty()) h += " [unit: " + p.unit + "]";
  h += " [limits: " + p.limits + "]";
  if (p.fallback.empty()) h += " [needed]";
  return h;
}

void add_calculator(CLI::App& group, const Calculator& calc, Context& ctx) {
  CLI::App* cmd = group.add_subcommand(calc.name, calc.summary);
  cmd->footer("Example:\n  " + calc.example +
              "\n\nWith --batch, CSV rows on standard input give the inputs: the header row names them as the "
              "options do (without the dashes); an input without a column takes its option's value.");
  add_format(*cmd, ctx);
  // CLI11 takes a flag's description as a constant string.
  const std::string batch_help = "Read CSV rows of inputs from standard input, one result row each";
  CLI::Option* batch_flag = cmd->add_flag("--batch", batch_help);
  CLI::Option* from_settings = nullptr;
  std::string* settings = nullptr;
  if (calc.group == "pf" && calc.name == "bulk") {
    const std::string from_settings_help = "Take the inputs not given from the remembered inputs of the settings file";
    from_settings = cmd->add_flag("--from-settings", from_settings_help);
    settings = &ctx.text(default_settings_path());
    cmd->add_option("--settings", *settings, "The settings file read by --from-settings")->capture_default_str();
  }
  std::vector<std::pair<std::string*, CLI::Option*>> values;
  for (const Param& p : calc.params) {
    std::string& v = ctx.text(p.fallback);
    CLI::Option* opt = cmd->add_option("--" + p.name, v, option_help(p));
    if (!p.fallback.empty()) opt->capture_default_str();
    if (p.choices.empty())
      opt->type_name(p.type_name);
    else
      opt->type_name("CHOICE")->check(CLI::IsMember(p.choices));
    values.emplace_back(&v, opt);
  }
  cmd->callback([&ctx, &calc, values, batch_flag, from_settings, settings] {
    ctx.action = [&ctx, &calc, values, batch_flag, from_settings, settings] {
      std::vector<std::string> texts;
      for (const auto& [v, opt] : values) texts.push_back(*v);
      if (from_settings != nullptr && from_settings->count() > 0) {
        std::vector<std::string> problems;
        const BulkPfDefaults d = load_bulk_pf_defaults(IniFile(*settings), problems);
        for (const std::string& p : problems) ctx.err << "morvid-cli: " << p << '\n';
        const std::pair<const char*, long double> remembered[] = {{"voltage", d.supply_voltage},
                                                                  {"current", d.supply_current},
                                                                  {"existing-pf", d.init_pf},
                                                                  {"target-pf", d.target_pf},
                                                                  {"annual-cost", d.annual_cost_kva},
                                                                  {"penalty-cost", d.penalty_cost_kva},
                                                                  {"installation-cost", d.installation_cost_kva}};
        for (std::size_t i = 0; i < calc.params.size(); ++i)
          for (const auto& [name, value] : remembered)
            if (calc.params[i].name == name && values[i].second->count() == 0) texts[i] = general_text(value, 19);
      }
      const Format format = format_of(ctx.format);
      if (batch_flag->count() > 0) {
        const int failed = run_batch(calc, texts, ctx.in, ctx.out, ctx.err, format);
        if (failed > 0) ctx.err << "morvid-cli: " << failed << (failed == 1 ? " row" : " rows") << " failed\n";
        return failed > 0 ? kExitFailed : kExitOk;
      }
      write_tables(ctx.out, {result_table(calc, texts)}, format);
      return kExitOk;
    };
  });
}

CLI::App* group_of(CLI::App& app, const std::string& name, const std::string& summary) {
  for (CLI::App* sub : app.get_subcommands({}))
    if (sub->get_name() == name) return sub;
  CLI::App* g = app.add_subcommand(name, summary);
  g->require_subcommand(1);
  return g;
}

void add_record_commands(CLI::App& app, Context& ctx) {
  CLI::App* motor = group_of(app, "motor", "Motor data files and motor starting");
  CLI::App* load = group_of(app, "load", "Load data files");
  CLI::App* fan = group_of(app, "fan", "Cooling fan data files and the operating point of a fan on a heatsink");
  CLI::App* heatsink = group_of(app, "heatsink", "Heatsink data files");

  auto show = [&ctx](CLI::App& group, const char* what, const char* example,
                     std::vector<Table> (*tables)(const std::string&)) {
    const std::string ext = std::string(example).substr(std::string(example).find('.'));
    CLI::App* cmd = group.add_subcommand("show", std::string("Every field of a ") + what + " data file (" + ext + ")");
    std::string& path = ctx.text();
    cmd->add_option("FILE", path, std::string("The ") + what + " data file")->required();
    add_format(*cmd, ctx);
    cmd->footer(std::string("Example:\n  morvid-cli ") + group.get_name() + " show " + example + " --format json");
    cmd->callback([&ctx, &path, tables] {
      ctx.action = [&ctx, &path, tables] {
        write_tables(ctx.out, tables(path), format_of(ctx.format));
        return kExitOk;
      };
    });
  };
  const struct {
    CLI::App* group = nullptr;
    const char* what = "";
    const char* example = "";  // a file name with the file kind's extension
    std::vector<Table> (*tables)(const std::string&) = nullptr;
  } data_files[] = {{.group = motor, .what = "motor", .example = "pump.mot", .tables = &motor_tables},
                    {.group = load, .what = "load", .example = "pump.lod", .tables = &load_tables},
                    {.group = fan, .what = "fan", .example = "blower.fan", .tables = &fan_tables},
                    {.group = heatsink, .what = "heatsink", .example = "extrusion.hs", .tables = &heatsink_tables}};
  for (const auto& f : data_files) show(*f.group, f.what, f.example, f.tables);

  CLI::App* point = fan->add_subcommand(
      "operating-point", "Where the fan curve crosses the heatsink curve: the air flow and pressure the fan gives");
  std::string& fan_path = ctx.text();
  std::string& heatsink_path = ctx.text();
  point->add_option("--fan", fan_path, "The fan data file (.fan)")->required();
  point->add_option("--heatsink", heatsink_path, "The heatsink data file (.hs)")->required();
  add_format(*point, ctx);
  point->footer(
      "Example:\n  morvid-cli fan operating-point --fan blower.fan --heatsink extrusion.hs\n\n"
      "Both curves are taken as the cooling fan chart draws them, straight lines between their points:\n"
      "the fan joins its points 0 to 10 in order; the heatsink starts at its point 0 and joins only\n"
      "the points 1 to 10 whose air flow is above 0. A point that is not a number ends its curve.\n\n"
      "Prints the points joined, the number of crossings and the first along the fan curve, which is\n"
      "the operating point (air flow in m3/h, pressure in Pa), then every crossing with the points of\n"
      "the two segments it lies on. Curves that do not cross within the points given are no error:\n"
      "the result says so, with 0 crossings and no air flow or pressure, and the exit code is 0.");
  point->callback([&ctx, &fan_path, &heatsink_path] {
    ctx.action = [&ctx, &fan_path, &heatsink_path] {
      write_tables(ctx.out, operating_point_tables(fan_path, heatsink_path), format_of(ctx.format));
      return kExitOk;
    };
  });

  CLI::App* start = motor->add_subcommand(
      "start", "Starting curves of a motor against its load for one starter, and which starters can start it");
  std::string& motor_path = ctx.text();
  std::string& load_path = ctx.text();
  std::string& starter = ctx.text("star-delta");
  start->add_option("--motor", motor_path, "The motor data file (.mot)")->required();
  start->add_option("--load", load_path, "The load data file (.lod)")->required();
  start
      ->add_option("--starter", starter,
                   "dol, star-delta, soft:200 to soft:600 (current limit in % of full-load current, steps of 50), "
                   "auto:50, auto:65 or auto:80 (autotransformer tap in % of line voltage)")
      ->capture_default_str();
  add_format(*start, ctx);
  start->footer(
      "Example:\n  morvid-cli motor start --motor pump.mot --load pump.lod --starter soft:300\n\n"
      "Prints the full-load values, the start table at every 10 % of speed, the curves at every percent of speed "
      "from 1 to 90 for the starter, in percent of full-load current and torque, and the three starter verdicts.");
  start->callback([&ctx, &motor_path, &load_path, &starter] {
    ctx.action = [&ctx, &motor_path, &load_path, &starter] {
      const std::int32_t mode = parse_starter(starter);
      write_tables(ctx.out, motor_start_tables(motor_path, load_path, mode), format_of(ctx.format));
      return kExitOk;
    };
  });
}

void add_convert(CLI::App& app, Context& ctx) {
  CLI::App* cmd = app.add_subcommand("convert",
                                     "Convert a value between units of length, area, volume, mass, "
                                     "torque, pressure or flow");
  std::string& value = ctx.text();
  std::string& from = ctx.text();
  std::string& to = ctx.text();
  cmd->add_option("VALUE", value, "The value to convert");
  cmd->add_option("FROM", from, "Its unit: a unit name of the converters or a short name (see --list)");
  cmd->add_option("TO", to, "The unit wanted, of the same converter");
  const std::string list_help = "List every unit of the seven converters with its short names";
  CLI::Option* list = cmd->add_flag("--list", list_help);
  add_format(*cmd, ctx);
  cmd->footer(
      "Examples:\n  morvid-cli convert 10 \"ft lbs\" Nm\n  morvid-cli convert 1 \"Cubic Metre/Hr\" cfm\n"
      "  morvid-cli convert --list");
  cmd->callback([&ctx, &value, &from, &to, list] {
    ctx.action = [&ctx, &value, &from, &to, list] {
      const Format format = format_of(ctx.format);
      if (list->count() > 0) {
        write_tables(ctx.out, {unit_list()}, format);
        return kExitOk;
      }
      if (to.empty()) throw InputError("", "VALUE, FROM and TO are needed (or --list)");
      write_tables(ctx.out, {convert_value(value, from, to)}, format);
      return kExitOk;
    };
  });
}

}  // namespace

int run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
  Context ctx{.in = in, .out = out, .err = err, .action = {}, .strings = {}, .format = "text"};
  CLI::App app{
      "Morvid Calculations from the command line: every calculator of the program, batched and "
      "scripted, with the same numbers as the windows.",
      "morvid-cli"};
  app.require_subcommand(1);
  app.footer(
      "Exit codes: 0 success, 1 a calculation or file error (or failed batch rows), 2 a usage error.\n"
      "Run 'morvid-cli COMMAND SUBCOMMAND --help' for the inputs of a command.");
  CLI::App* busbar = group_of(app, "busbar", "Rating, dissipation and voltage drop of a rectangular bar");
  CLI::App* cable = group_of(app, "cable", "PVC cable ratings and copper cable voltage drops");
  CLI::App* pf = group_of(app, "pf", "Power factor correction of a motor or a whole supply");
  for (const Calculator& calc : calculators()) {
    CLI::App* group = calc.group == "busbar" ? busbar : calc.group == "cable" ? cable : pf;
    add_calculator(*group, calc, ctx);
  }
  add_record_commands(app, ctx);
  add_convert(app, ctx);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e, out, err);
    return code == 0 ? kExitOk : kExitUsage;
  }
  try {
    return ctx.action ? ctx.action() : kExitUsage;
  } catch (const InputError& e) {
    const std::string& f = e.field();
    // Options are named with their dashes; positional arguments as they are.
    const std::string name = f.empty() ? "" : (std::islower(static_cast<unsigned char>(f[0])) ? "--" : "") + f + ": ";
    err << "morvid-cli: " << name << e.what() << '\n';
    return kExitUsage;
  } catch (const std::exception& e) {
    err << "morvid-cli: " << e.what() << '\n';
    return kExitFailed;
  }
}

}  // namespace morvid::cli
