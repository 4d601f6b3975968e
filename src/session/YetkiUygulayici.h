#pragma once

struct CariYetkileri;

// A page, grid or panel that shows or hides its own controls by the current customer's
// rights. The main window finds every one among its children and calls it after the login
// and after each customer switch; a page that lands later only implements this.
class YetkiUygulayici
{
public:
    virtual ~YetkiUygulayici() = default;
    virtual void yetkileriUygula(const CariYetkileri &yetkiler) = 0;
};
