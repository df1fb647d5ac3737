// A sliding tile's cut of the picture, with rounded corners and a bevel lit from the top left.
// The corner value runs from (-1, -1) at the top left to (1, 1) at the bottom right.
uniform sampler2D u_image;

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying vec4 v_normal1;

const float kRadius = 0.11;
const float kBevel = 0.075;
const float kSmoothing = 0.016;
const vec2 kTowardLight = vec2(-0.5, -0.86);

void main() {
    vec2 outward = max(abs(v_normal1.xy) - (1.0 - kRadius), 0.0);
    float reach = length(outward);
    float depth = kRadius - reach;
    float slope = clamp(1.0 - depth / kBevel, 0.0, 1.0);
    float light = slope * dot(outward * sign(v_normal1.xy), kTowardLight) / max(reach, 0.001);

    vec3 color = texture2D(u_image, v_texCoord).rgb;
    color += (1.0 - color) * max(light, 0.0) * 0.7 + color * min(light, 0.0) * 0.6;
    gl_FragColor = vec4(color, 1.0) * v_fragmentColor * clamp(depth / kSmoothing, 0.0, 1.0);
}
