// tellura-desktop: composition only; start-up lives in the app layer.
int main()
{
    return 0;
}
