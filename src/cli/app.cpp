/*
 * Builds the morvid-cli command tree with CLI11 and runs it, returning the process exit code. Each
 * leaf command's callback runs during parsing and only stores an Action in the shared Context. run
 * executes that action after parsing succeeds, then turns exceptions and failed output into exit
 * codes. Option values live in strings that the Context owns and whose addresses the callbacks
 * capture, so the Context must outlive the app and the action. Before parsing, unknown_command
 * checks the leading command words so that a misspelt command gets a suggestion.
 */
#include "cli/app.h"

#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "api/calculators.h"
#include "api/record_tables.h"
#include "api/unit_tables.h"
#include "api/utf8_text.h"
#include "cli/batch.h"
#include "cli/picture_commands.h"
#include "cli/table.h"
#include "cli/usage.h"
#include "core/common/errors.h"
#include "core/common/inifile.h"
#include "core/common/numtext.h"
#include "core/common/settings_path.h"

namespace morvid::cli {

namespace {

// Any other name gives Text; add_format limits --format to text, csv and json, so in practice this
// fallback only ever sees "text".
Format format_of(const std::string& name) {
  if (name == "csv") return Format::Csv;
  if (name == "json") return Format::Json;
  return Format::Text;
}

// What the leaf command to run does once the command line is parsed.
using Action = std::function<int()>;

// Shared by every command builder; run reads the streams and the stored action after parsing, and
// format is written by whichever --format option was parsed.
struct Context {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  Action action;
  std::vector<std::unique_ptr<std::string>> strings;  // option storage
  std::string format = "text";

  // Each call allocates a separate string behind a unique_ptr, so references given to CLI11 stay
  // valid as the vector grows; initial becomes the option's default value.
  std::string& text(std::string initial = "") {
    strings.push_back(std::make_unique<std::string>(std::move(initial)));
    return *strings.back();
  }
};

// Warns on standard error about data files many times their record's size.
void warn_oversized(Context& ctx, std::initializer_list<std::pair<const std::string*, DataFile>> files) {
  // Only non-empty warnings are printed, passed through printable so any control or invalid bytes
  // in them are escaped.
  for (const auto& [path, kind] : files)
    if (const std::string w = oversize_warning(*path, kind); !w.empty())
      ctx.err << "morvid-cli: " << printable(w) << '\n';
}

// --table NAME: one table of a command that writes several.
std::string& add_table_choice(CLI::App& cmd, Context& ctx, const std::string& names) {
  // Starts empty, which select_table treats as keeping every table.
  std::string& table = ctx.text();
  cmd.add_option("--table", table, "Write only the table NAME: " + names)->type_name("NAME");
  return table;
}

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
  // Only the help text says so; the option is not made required here, and the calculation's inputs
  // decide what a missing value means.
  if (p.fallback.empty()) h += " [needed]";
  return h;
}

// Adds one calculator as a subcommand of its group. Parsing stores an Action that collects the
// trimmed option texts and, for pf bulk with --from-settings, fills unset inputs from the settings
// file. The action then runs, in this order of precedence, the bulk report, a batch, or a single
// result table.
void add_calculator(CLI::App& group, const Calculator& calc, Context& ctx, PictureContext& pictures) {
  CLI::App* cmd = group.add_subcommand(calc.name, calc.summary);
  cmd->footer("Example:\n  " + calc.example +
              "\n\nWith --batch, CSV rows give the inputs: the header row names them as the options do (without "
              "the dashes); an input without a column, or an empty field, takes its option's value.  Every field is "
              "checked as its option is; a row that fails is reported with its line and column and the other rows "
              "go on (exit code 1).");
  add_format(*cmd, ctx);
  std::string& batch_path = ctx.text();
  // expected(0, 1) lets --batch appear without a file, leaving batch_path empty, which the action
  // takes as standard input.
  CLI::Option* batch_flag =
      cmd->add_option("--batch", batch_path,
                      "Read CSV rows of inputs from FILE, or from standard input when FILE is - or left out; "
                      "one result row each")
          ->expected(0, 1)
          ->type_name("[FILE]");
  CLI::Option* from_settings = nullptr;
  std::string* settings = nullptr;
  CLI::Option* settings_option = nullptr;
  // Only the pf bulk calculator gets --from-settings, --settings and the report; for every other
  // calculator these pointers stay null and report stays empty.
  if (calc.group == "pf" && calc.name == "bulk") {
    const std::string from_settings_help = "Take the inputs not given from the remembered inputs of the settings file";
    from_settings = cmd->add_flag("--from-settings", from_settings_help);
    // The default is the program's own settings path, so the help shows where it would read.
    settings = &ctx.text(settings_file_path());
    // The default is said in the description: a whole path beside the
    // option's name would push the description off its column.
    settings_option = cmd->add_option("--settings", *settings,
                                      "The settings file read by --from-settings [default: " + *settings + "]")
                          ->type_name("FILE")
                          ->needs(from_settings);
  }
  std::shared_ptr<BulkReportCommand> report;
  if (calc.group == "pf" && calc.name == "bulk") report = std::make_shared<BulkReportCommand>(*cmd, pictures);
  std::vector<std::pair<std::string*, CLI::Option*>> values;
  for (const Param& p : calc.params) {
    // The option's string starts as the param's fallback, so an option that is left out yields the
    // fallback text.
    std::string& v = ctx.text(p.fallback);
    CLI::Option* opt = cmd->add_option("--" + p.name, v, option_help(p));
    if (!p.fallback.empty()) opt->capture_default_str();
    // Choices are checked by the calculation's inputs, the same way for an
    // option and for a batch column.
    std::string choices;
    for (const std::string& c : p.choices) choices += (choices.empty() ? "" : ",") + c;
    opt->type_name(p.choices.empty() ? p.type_name : "CHOICE:{" + choices + "}");
    // values stays in calc.params order, and the action relies on that to pair texts[i] with
    // params[i].
    values.emplace_back(&v, opt);
  }
  // values, the option pointers and report are copied into the lambdas, while ctx, calc and
  // batch_path are held by reference, so these must outlive the stored action.
  cmd->callback([&ctx, &calc, values, batch_flag, &batch_path, from_settings, settings, settings_option, report] {
    // The callback fires while CLI11 parses; putting the work in ctx.action defers it until run
    // has seen the whole parse succeed.
    ctx.action = [&ctx, &calc, values, batch_flag, &batch_path, from_settings, settings, settings_option, report] {
      std::vector<std::string> texts;
      for (const auto& [v, opt] : values) texts.emplace_back(trim(*v));
      if (from_settings != nullptr && from_settings->count() > 0) {
        // A settings file named on the command line must be there, and is
        // called by the name given; the program's own may not be yet.  Only
        // looked at here: the settings reader alone opens it, and refuses
        // what is not a regular file (a FIFO would block for ever).
        const bool named = settings_option->count() > 0;
        const IniFile ini(*settings, named ? *settings : "MORVID.INI");
        if (named) {
          // A named file that is missing fails here with the stat reason; after that, any problem
          // the reader met stops the command.
          if (struct stat st{}; ::stat(settings->c_str(), &st) != 0)
            throw std::runtime_error(printable(*settings) + ": " + std::strerror(errno));
          if (const std::optional<std::string> problem = ini.read_problem()) throw std::runtime_error(*problem);
        }
        std::vector<std::string> problems;
        // Problems in the remembered inputs are only warnings: they go to standard error, and the
        // values that could be read are still used.
        const auto remembered = remembered_bulk_inputs(ini, problems);
        for (const std::string& p : problems) ctx.err << "morvid-cli: " << printable(p) << '\n';
        // A remembered value fills a param only when its option was not given on the command line,
        // so a given option wins even when it equals the fallback.
        for (std::size_t i = 0; i < calc.params.size(); ++i)
          for (const auto& [name, text] : remembered)
            if (calc.params[i].name == name && values[i].second->count() == 0) texts[i] = text;
      }
      // The bulk report, when wanted, comes before --batch and before the single result.
      if (report && report->wanted()) return report->run(texts);
      const Format format = format_of(ctx.format);
      if (batch_flag->count() > 0) {
        const bool from_stdin = batch_path.empty() || batch_path == "-";
        std::ifstream file;
        if (!from_stdin) {
          // A pipe is a batch input as good as a file (a shell's "<(...)"),
          // but a folder opens as an empty stream and would pass for one
          // without a header.
          if (std::error_code ec; std::filesystem::is_directory(batch_path, ec))
            throw std::runtime_error(printable(batch_path) + ": " + std::strerror(EISDIR));
          // Binary mode means no line-end translation happens before the batch reader sees the
          // rows.
          file.open(batch_path, std::ios::binary);
          if (!file) throw std::runtime_error(printable(batch_path) + ": " + std::strerror(errno));
        }
        const int failed =
            run_batch(calc, texts, from_stdin ? ctx.in : file, from_stdin ? "-" : batch_path, ctx.out, ctx.err, format);
        // The row count is reported only while out is still good; if output failed, run reports
        // the write error instead.
        if (failed > 0 && ctx.out)
          ctx.err << "morvid-cli: " << failed << (failed == 1 ? " row" : " rows") << " failed\n";
        // One failed row is enough to make the exit code kExitFailed, even though the other rows
        // were written.
        return failed > 0 ? kExitFailed : kExitOk;
      }
      write_tables(ctx.out, {result_table(calc, texts)}, format);
      return kExitOk;
    };
  });
}

// Returns the existing subcommand of that name, or creates one. require_subcommand(1) makes a bare
// group word a usage error, and unknown_command uses that minimum to keep walking words at this
// level.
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

  auto show = [&ctx](CLI::App& group, const char* what, DataFile kind, const char* example,
                     std::vector<Table> (*tables)(const std::string&)) {
    // For example, "pump.mot" gives ".mot" for the help summary.
    const std::string ext = std::string(example).substr(std::string(example).find('.'));
    CLI::App* cmd = group.add_subcommand("show", std::string("Every field of a ") + what + " data file (" + ext + ")");
    std::string& path = ctx.text();
    cmd->add_option("FILE", path, std::string("The ") + what + " data file")->required();
    add_format(*cmd, ctx);
    std::string& table = add_table_choice(*cmd, ctx, "plate or points");
    cmd->footer(std::string("Example:\n  morvid-cli ") + group.get_name() + " show " + example + " --format json");
    cmd->callback([&ctx, &path, &table, kind, tables] {
      ctx.action = [&ctx, &path, &table, kind, tables] {
        // The warning is written before the file is read, so it comes ahead of the output or of
        // any error from reading.
        warn_oversized(ctx, {{&path, kind}});
        write_tables(ctx.out, select_table(tables(path), table), format_of(ctx.format));
        return kExitOk;
      };
    });
  };
  // One entry per data file kind; show adds a "show" subcommand to each group, in this order.
  const struct {
    CLI::App* group = nullptr;
    const char* what = "";
    DataFile kind = DataFile::Motor;
    const char* example = "";  // a file name with the file kind's extension
    std::vector<Table> (*tables)(const std::string&) = nullptr;
  } data_files[] = {
      {.group = motor, .what = "motor", .kind = DataFile::Motor, .example = "pump.mot", .tables = &motor_tables},
      {.group = load, .what = "load", .kind = DataFile::Load, .example = "pump.lod", .tables = &load_tables},
      {.group = fan, .what = "fan", .kind = DataFile::Fan, .example = "blower.fan", .tables = &fan_tables},
      {.group = heatsink,
       .what = "heatsink",
       .kind = DataFile::Heatsink,
       .example = "extrusion.hs",
       .tables = &heatsink_tables}};
  // Every show command offers the same table names, "plate or points".
  for (const auto& f : data_files) show(*f.group, f.what, f.kind, f.example, f.tables);

  CLI::App* point = fan->add_subcommand(
      "operating-point", "Where the fan curve crosses the heatsink curve: the air flow and pressure the fan gives");
  std::string& fan_path = ctx.text();
  std::string& heatsink_path = ctx.text();
  point->add_option("--fan", fan_path, "The fan data file (.fan)")->required();
  point->add_option("--heatsink", heatsink_path, "The heatsink data file (.hs)")->required();
  add_format(*point, ctx);
  std::string& point_table = add_table_choice(*point, ctx, "operating_point or crossings");
  point->footer(
      "Example:\n  morvid-cli fan operating-point --fan blower.fan --heatsink extrusion.hs\n\n"
      "Both curves are taken as the cooling fan chart draws them, straight lines between their points:\n"
      "the fan joins its points 0 to 10 in order; the heatsink starts at its point 0 and joins only\n"
      "the points 1 to 10 whose air flow is above 0. A file with a point that is not a number is\n"
      "refused, naming the field.\n\n"
      "Prints the points joined, the number of crossings and the first along the fan curve, which is\n"
      "the operating point (air flow in m3/h, pressure in Pa), then every crossing with the points of\n"
      "the two segments it lies on. Curves that do not cross within the points given are no error:\n"
      "the result says so, with 0 crossings and no air flow or pressure, and the exit code is 0.");
  point->callback([&ctx, &fan_path, &heatsink_path, &point_table] {
    ctx.action = [&ctx, &fan_path, &heatsink_path, &point_table] {
      // Both files are checked for size before the crossing is computed.
      warn_oversized(ctx, {{&fan_path, DataFile::Fan}, {&heatsink_path, DataFile::Heatsink}});
      write_tables(ctx.out, select_table(operating_point_tables(fan_path, heatsink_path), point_table),
                   format_of(ctx.format));
      return kExitOk;
    };
  });

  CLI::App* start = motor->add_subcommand(
      "start", "Starting curves of a motor against its load for one starter, and which starters can start it");
  std::string& motor_path = ctx.text();
  std::string& load_path = ctx.text();
  // Defaults to star-delta; the text is checked only when the command runs, after trimming, by
  // parse_starter.
  std::string& starter = ctx.text("star-delta");
  // Neither file option is required to CLI11, because a batch may name the files in its rows; the
  // callback checks them itself when no batch is given.
  CLI::Option* motor_option = start->add_option("--motor", motor_path, "The motor data file (.mot)");
  CLI::Option* load_option = start->add_option("--load", load_path, "The load data file (.lod)");
  start
      ->add_option(
          "--starter", starter,
          "dol, star-delta, soft:200 to soft:600 (current limit in % of full-load current, steps of 50), "
          "auto:50, auto:65 (also auto:66, as the window names that tap) or auto:80 (autotransformer tap in % of "
          "line voltage)")
      ->capture_default_str();
  add_format(*start, ctx);
  std::string& start_table = add_table_choice(*start, ctx, "motor, start_table, curve or verdicts");
  start->footer(
      "Example:\n  morvid-cli motor start --motor pump.mot --load pump.lod --starter soft:300\n\n"
      "Prints the full-load values, the start table at every 10 % of speed, the curves at every percent of speed "
      "from 1 to 90 for the starter, in percent of full-load current and torque, and the three starter verdicts.");
  std::string& start_batch = ctx.text();
  CLI::Option* start_batch_option = add_start_batch(*start, start_batch);
  start->callback([&ctx, &motor_path, &load_path, &starter, &start_table, motor_option, load_option, start_batch_option,
                   &start_batch] {
    // Both files are needed but for a batch, whose rows may name them.
    if (start_batch_option->count() > 0) {
      ctx.action = [&ctx, &motor_path, &load_path, &starter, &start_batch] {
        // The command line's motor, load and starter become the defaults for the batch rows; the
        // fourth field is passed empty and --table is not used here.
        return run_start_batch({motor_path, load_path, starter, ""}, start_batch, ctx.in, ctx.out, ctx.err,
                               format_of(ctx.format));
      };
      return;
    }
    // A RequiredError thrown from the callback leaves app.parse as a ParseError, so run reports it
    // as a usage error.
    for (const CLI::Option* needed : {motor_option, load_option})
      if (needed->count() == 0) throw CLI::RequiredError(needed->get_name());
    ctx.action = [&ctx, &motor_path, &load_path, &starter, &start_table] {
      // The starter is parsed before the files are checked, so a bad starter fails before any size
      // warning is printed.
      const Starter mode = parse_starter(std::string(trim(starter)));
      warn_oversized(ctx, {{&motor_path, DataFile::Motor}, {&load_path, DataFile::Load}});
      write_tables(ctx.out, select_table(motor_start_tables(motor_path, load_path, mode), start_table),
                   format_of(ctx.format));
      return kExitOk;
    };
  });
}

void add_convert(CLI::App& app, Context& ctx) {
  CLI::App* cmd = app.add_subcommand("convert",
                                     "Convert a value between units of length, area, volume, mass, "
                                     "torque, pressure or flow");
  // The three positionals are optional to CLI11, so --list can be given alone.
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
      "  morvid-cli convert --list\n\n"
      "Text shows the value and the result with the decimals of the converter's window, or more where those give "
      "fewer than " +
      std::to_string(kConvertDigits) +
      " significant digits (25.4000 mm, 0.0393701 in, 0.00100000 m); below 1E-10 in size in exponent form (1E-12).  "
      "CSV and JSON give every digit.");
  cmd->callback([&ctx, &value, &from, &to, list] {
    ctx.action = [&ctx, &value, &from, &to, list] {
      const Format format = format_of(ctx.format);
      // --list wins over any positionals that were also given.
      if (list->count() > 0) {
        write_tables(ctx.out, {unit_list()}, format);
        return kExitOk;
      }
      // Positionals fill in order, so an empty TO means fewer than three were given.
      if (to.empty()) throw InputError("", "VALUE, FROM and TO are needed (or --list)");
      write_tables(ctx.out, {convert_value(std::string(trim(value)), std::string(trim(from)), std::string(trim(to)))},
                   format);
      return kExitOk;
    };
  });
}

std::vector<std::string> names_of(const CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
    names.push_back(sub->get_name());
  return names;
}

// A command word that names no command: the message, with the nearest
// command when there is one; "" when the words name commands.
std::string unknown_command(const CLI::App& app, int argc, const char* const* argv) {
  // Walks argv one word at a time down the tree. It stops at the first option, or at a command
  // that needs no subcommand, and leaves the rest to CLI11.
  const CLI::App* level = &app;
  std::string path;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word.empty() || word[0] == '-') return "";  // the options of a command follow
    // A leaf needs no subcommand, so the words that follow are its positionals, as convert's VALUE
    // FROM TO are.
    if (level->get_require_subcommand_min() == 0) return "";
    const CLI::App* next = nullptr;
    for (const CLI::App* sub : level->get_subcommands([](const CLI::App*) { return true; }))
      if (sub->get_name() == word) next = sub;
    if (next == nullptr) {
      const std::string suggestion = nearest(word, names_of(*level));
      // The word comes straight from the user, so it is shortened and made printable; path holds
      // the matched words, each followed by a space, so the suggestion names a full command.
      return "unknown command '" + path + printable(shortened(word)) + "'" +
             (suggestion.empty() ? "" : "; did you mean '" + path + suggestion + "'?");
    }
    path += word + " ";
    level = next;
  }
  return "";
}

}  // namespace

int run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
  Context ctx{.in = in, .out = out, .err = err, .action = {}, .strings = {}, .format = "text"};
  CLI::App app{
      "Morvid Calculations from the command line: every calculator of the program, batched and "
      "scripted, with the same numbers as the windows.",
      "morvid-cli"};
  app.require_subcommand(1);
  app.set_version_flag("-V,--version", std::string("morvid-cli ") + MORVID_VERSION, "Print the version and exit");
  app.footer(
      "Exit codes: 0 success, 1 a calculation or file error (or failed batch rows, or output that cannot be "
      "written), 2 a usage error.\n"
      "Run 'morvid-cli COMMAND SUBCOMMAND --help' for the inputs of a command.");
  CLI::App* busbar = group_of(app, "busbar", "Rating, dissipation and voltage drop of a rectangular bar");
  CLI::App* cable = group_of(app, "cable", "PVC cable ratings and copper cable voltage drops");
  CLI::App* pf = group_of(app, "pf", "Power factor correction of a motor or a whole supply");
  // Picture commands get the same streams, action and option storage as the calculators, so their
  // actions reach run the same way.
  PictureContext pictures{.in = in, .out = out, .err = err, .action = ctx.action, .strings = ctx.strings};
  for (const Calculator& calc : calculators()) {
    // Any group other than busbar or cable goes under pf.
    CLI::App* group = calc.group == "busbar" ? busbar : calc.group == "cable" ? cable : pf;
    add_calculator(*group, calc, ctx, pictures);
  }
  add_record_commands(app, ctx);
  add_picture_commands(app, pictures);
  add_convert(app, ctx);

  int code = kExitOk;
  // Checked before parsing so that an unknown word gets the nearest-name suggestion; this returns
  // kExitUsage without parsing at all.
  if (const std::string unknown = unknown_command(app, argc, argv); !unknown.empty()) {
    err << "morvid-cli: " << unknown << "\nTry 'morvid-cli --help' for the commands.\n";
    return kExitUsage;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    // --help and --version
    app.exit(e, out, err);
    code = kExitOk;
  } catch (const CLI::ParseError& e) {
    // usage_message turns the CLI11 error into the message, and printable escapes any user bytes
    // it quotes.
    err << "morvid-cli: " << printable(usage_message(e, app)) << "\nTry '" << command_path(app)
        << " --help' for more information.\n";
    return kExitUsage;
  }
  errno = 0;  // a failed write leaves its reason here
  // Empty when no leaf callback stored an action; code then keeps the value set above.
  if (ctx.action) {
    try {
      code = ctx.action();
    } catch (const InputError& e) {
      const std::string& f = e.field();
      // Options are named with their dashes; positional arguments as they are.
      const std::string name = f.empty() ? "" : (std::islower(static_cast<unsigned char>(f[0])) ? "--" : "") + f + ": ";
      err << "morvid-cli: " << name << printable(e.what()) << '\n';
      // An InputError chooses between the usage and failure codes; any other exception is a
      // failure.
      code = e.usage() ? kExitUsage : kExitFailed;
    } catch (const std::exception& e) {
      err << "morvid-cli: " << printable(e.what()) << '\n';
      code = kExitFailed;
    }
  }
  // Output that could not be written is a failure, as for any Unix tool: a
  // full disk must not pass for a result.
  out.flush();
  // A stream that failed at any point overrides the earlier code, even a usage code from the
  // action. errno was cleared before the action, so a nonzero value is reported as the reason, and
  // zero gives the bare message.
  if (!out) {
    const int error = errno;
    err << "morvid-cli: write error" << (error != 0 ? std::string(": ") + std::strerror(error) : "") << '\n';
    return kExitFailed;
  }
  return code;
}

}  // namespace morvid::cli
