/*
 * Keeps the function that wrote a banner's line beside the text it gave, so that rewrite can run
 * it again for another language.
 */
#include "app/window/banner_words.hpp"

#include "core/text/text_table.hpp"

#include <utility>

namespace tellura::app {

QString BannerWords::write(Writer writer, std::int32_t language)
{
    writer_ = std::move(writer);
    written_ = writer_ ? QString::fromStdString(writer_(language)) : QString();
    return written_;
}

std::optional<QString> BannerWords::rewrite(const QString& shown, std::int32_t language)
{
    // Forgetting here is final: if the same text is shown again later, it is not rewritten until
    // the next write.
    if (!writer_ || shown != written_) {
        forget();
        return std::nullopt;
    }
    written_ = QString::fromStdString(writer_(language));
    return written_;
}

BannerWords::Writer BannerWords::runtime_text(std::string_view key)
{
    // The key is copied, because the closure may outlive the text behind the view.
    return [key = std::string(key)](std::int32_t language) { return tr(key, language); };
}

BannerWords::Writer BannerWords::as_given(std::string text)
{
    return [text = std::move(text)](std::int32_t) { return text; };
}

void BannerWords::forget()
{
    writer_ = nullptr;
    written_.clear();
}

} // namespace tellura::app
