#pragma once

#include "framework/error/TF_Erro.h"
#include "platform/core/Error.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModuleApplication.h"

#include <QString>

#include <exception>

// The module application with the error window installed as its handler, as DBSync does.
class ErrorHandling
{
public:
    ErrorHandling()
        : erro(app.createForm<framework::TF_Erro>())
    {
        app.setExceptionHandler([this](const platform::Error &e) { erro->Translate(&app, e); });
    }

    // An error escaping an event handler, as every handler's guard hands it on.
    static void raise(const std::exception_ptr &error)
    {
        platform::ui::guarded([&] { std::rethrow_exception(error); });
    }
    static void raise(const QString &message)
    {
        raise(std::make_exception_ptr(platform::Error(message.toStdString())));
    }

    platform::ui::ModuleApplication app;
    framework::TF_Erro *erro;
};
