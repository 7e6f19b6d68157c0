// dorvessa4-service: the online service of the game. See TService.h and the README.
#include <cstdio>

#include <QCoreApplication>

#include "TService.h"
#include "UServiceOptions.h"

using namespace dorvessa::service;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList arguments = app.arguments();
  // Drops the program name so only the options are parsed.
  arguments.removeFirst();
  const TOptionsResult parsed = ParseServiceOptions(arguments);
  if (!parsed.Options) {
    std::fprintf(stderr, "dorvessa4-service: %s\n%s", qPrintable(parsed.Error), qPrintable(ServiceUsage()));
    // Exit code 2 for bad options and for a failed start; 0 after printing the addresses.
    return 2;
  }
  const TServiceOptions& options = *parsed.Options;
  if (options.PrintAddresses) {
    // Prints the addresses for the configured listen port without starting the service.
    for (const QString& line : ServiceAddressLines(options, options.ListenPort))
      std::printf("%s\n", qPrintable(line));
    return 0;
  }
  TService service(options);
  QString error;
  if (!service.Start(error)) {
    std::fprintf(stderr, "dorvessa4-service: %s\n", qPrintable(error));
    return 2;
  }
  // The URL uses the port reported by the started service rather than the option.
  std::fprintf(stderr, "dorvessa4-service listening on %s\n",
               qPrintable(ServiceBaseUrl(options, service.Port())));
  return app.exec();
}
